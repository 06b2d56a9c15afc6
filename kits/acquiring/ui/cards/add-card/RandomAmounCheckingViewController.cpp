#include "kits/acquiring/ui/cards/add-card/RandomAmounCheckingViewController.h"

#include "kits/acquiring/ui/bundle/KorvoUILocalizable.h"
#include "kits/acquiring/ui/card-input/requisites/ButtonInputAccessoryView.h"
#include "kits/acquiring/ui/controls/KorvoColors.h"
#include "kits/acquiring/ui/controls/TableView.h"
#include "kits/acquiring/ui/payment-sheet/cells/AmountTableViewCell.h"
#include "kits/acquiring/ui/payment-sheet/cells/PSLogoTableViewCell.h"
#include "kits/acquiring/ui/payment-sheet/cells/TextFieldTableViewCell.h"
#include "kits/design/layout/Pinning.h"
#include "platform/core/Callback.h"
#include "platform/core/Lifetime.h"
#include "platform/ui/screens/Window.h"
#include <optional>

namespace parvelo::acquiring {

namespace {

std::optional<Decimal> positiveAmount(QString text)
{
    const std::optional<Decimal> amount = Decimal::parse(text.replace(',', '.'));
    return amount && *amount > Decimal(0) ? amount : std::nullopt;
}

} // namespace

RandomAmounCheckingViewController::RandomAmounCheckingViewController() = default;

RandomAmounCheckingViewController::~RandomAmounCheckingViewController() = default;

WaitingView* RandomAmounCheckingViewController::viewWaiting()
{
    loadViewIfNeeded();
    return m_viewWaiting;
}

void RandomAmounCheckingViewController::viewDidLoad()
{
    ConfirmViewController::viewDidLoad();
    navigationItem().setTitle(KorvoUILocalizable::viewTitleConfimration());
    view()->setBackgroundColor(korvo_colors::background());

    auto* explanation = new AmountTableViewCell;
    explanation->labelTitle()->setText(KorvoUILocalizable::textLoopConfirmation());
    m_amountCell = new TextFieldTableViewCell;
    m_amountCell->labelHint()->setText(KorvoUILocalizable::hintLoopAmount());

    auto* tableView = new TableView(view());
    tableView->setRows({explanation, m_amountCell, new PSLogoTableViewCell});
    design::followSuperviewSize(*tableView);
    m_viewWaiting = new WaitingView(view());

    m_accessoryView = std::make_unique<ButtonInputAccessoryView>();
    m_accessoryView->buttonAction().setTitle(KorvoUILocalizable::buttonAddCard());
    m_accessoryView->onButtonTouchUpInside = ifAlive(weak_from_this(), [this] { confirm(); });
    setUpAmountField();
    updateConfirmButton();
}

void RandomAmounCheckingViewController::viewDidAppear(bool animated)
{
    ConfirmViewController::viewDidAppear(animated);
    m_amountCell->textField()->becomeFirstResponder();
}

void RandomAmounCheckingViewController::setUpAmountField()
{
    ui::TextField* field = m_amountCell->textField();
    field->setObjectName("randomAmount");
    field->setKeyboardType(ui::KeyboardType::decimalPad);
    field->setPlaceholder(KorvoUILocalizable::placeholderLoopAmount());
    field->setInputAccessoryView(m_accessoryView.get());
    field->delegate.shouldBeginEditing = ifAlive(weak_from_this(), [this] {
        m_accessoryView->updateLayout(verticalSizeClassOf(ui::screenSize()));
        return m_viewWaiting->isHidden();
    });
    field->delegate.didPressReturn = [field] { field->resignFirstResponder(); };
    field->onTextChange = ifAlive(weak_from_this(), [this] {
        m_amountCell->setStatus(InputFieldStatus::normal, std::nullopt);
        updateConfirmButton();
    });
}

void RandomAmounCheckingViewController::updateConfirmButton()
{
    m_accessoryView->buttonAction().setEnabled(positiveAmount(m_amountCell->textField()->text()).has_value());
}

void RandomAmounCheckingViewController::confirm()
{
    const std::optional<Decimal> amount = positiveAmount(m_amountCell->textField()->text());
    if (!amount) {
        m_amountCell->setStatus(InputFieldStatus::error, KorvoUILocalizable::errorLoopAmount());
        return;
    }
    m_amountCell->textField()->resignFirstResponder();
    callIfSet(completeHandler, *amount);
}

} // namespace parvelo::acquiring
