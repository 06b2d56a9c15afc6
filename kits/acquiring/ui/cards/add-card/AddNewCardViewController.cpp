#include "kits/acquiring/ui/cards/add-card/AddNewCardViewController.h"

#include "kits/acquiring/ui/bundle/KorvoUILocalizable.h"
#include "kits/acquiring/ui/payment-sheet/cells/AmountTableViewCell.h"
#include "kits/acquiring/ui/payment-sheet/cells/PSLogoTableViewCell.h"
#include "platform/core/Callback.h"
#include "platform/core/Lifetime.h"

namespace parvelo::acquiring {

namespace {

constexpr int titleFontSize = 22;

QWidget* makeTitleRow()
{
    auto* row = new AmountTableViewCell;
    row->labelTitle()->setText(KorvoUILocalizable::textAddNewCard());
    row->labelTitle()->setFont(ui::systemFont(titleFontSize, ui::FontWeight::bold));
    return row;
}

} // namespace

ErrorInfo errorInfo(AddNewCardError error)
{
    return {.domain = "AddNewCardError",
            .code = static_cast<int>(error),
            .localizedDescription = KorvoUILocalizable::unknownErrorStatus()};
}

void AddNewCardViewController::closeVC(std::function<void()> completion)
{
    closeViewController(std::move(completion));
}

void AddNewCardViewController::scanCard(AcquiringScanerProtocol::ScanCompletion completion)
{
    const auto source = scanerDataSource.lock();
    if (auto scanner = source ? source->presentScanner(std::move(completion)) : nullptr) {
        present(std::move(scanner), true);
    }
}

void AddNewCardViewController::viewDidLoad()
{
    PopUpViewContoller::viewDidLoad();
    tableView()->setRows({makeTitleRow(), makeRequisitesRow(), new PSLogoTableViewCell});
}

QWidget* AddNewCardViewController::makeRequisitesRow()
{
    auto* row = new InputCardRequisitesTableViewCell;
    std::weak_ptr<ICardRequisitesScanner> scanner;
    if (!scanerDataSource.expired()) {
        scanner = ui::weakRef(this);
    }
    m_requisitesInput.setup({}, *row, makeAccessoryView(), scanner);
    m_requisitesInput.onButtonInputAccessoryTouch = ifAlive(weak_from_this(), [this] { addCard(); });
    return row;
}

std::unique_ptr<ButtonInputAccessoryView> AddNewCardViewController::makeAccessoryView() const
{
    auto accessory = std::make_unique<ButtonInputAccessoryView>();
    if (style) {
        accessory->buttonAction().setBackgroundColor(style->addCardButtonStyle.backgroundColor);
        accessory->buttonAction().setTintColor(style->addCardButtonStyle.titleColor);
    }
    return accessory;
}

void AddNewCardViewController::addCard()
{
    const bool isAdding = !viewWaiting()->isHidden();
    if (isAdding || !m_requisitesInput.isRequisitesValid()) {
        return;
    }
    viewWaiting()->show();

    const auto delegate = cardListDataSourceDelegate.lock();
    if (!delegate) {
        finish(std::unexpected(AddNewCardError::noCardListDelegate));
        return;
    }
    const auto onResult =
        ifAlive(weak_from_this(), [this](const Result<std::optional<PaymentCard>>& result) { finish(result); });
    delegate->addCard(*m_requisitesInput.inputCardNumber(), *m_requisitesInput.inputCardExpDate(),
                      *m_requisitesInput.inputCardCVC(), ui::weakRef(this).lock(), alertViewHelper.lock(), onResult);
}

void AddNewCardViewController::finish(const Result<std::optional<PaymentCard>>& result)
{
    closeViewController(ifAlive(weak_from_this(), [this, result] { callOnce(completeHandler, result); }));
}

} // namespace parvelo::acquiring
