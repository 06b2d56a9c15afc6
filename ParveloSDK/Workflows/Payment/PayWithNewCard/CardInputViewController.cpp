/*
 * Builds the screen for a new card and steers its pay button and error line. Loading makes the
 * controls, lays them out and only then calls the presenter, which sets the button's title. After
 * that the card field's callbacks refresh the button and the error, and a tap on the button
 * validates the card before it goes to the presenter. The field's question about the expiry check
 * passes through this controller to the presenter.
 */
#include "ParveloSDK/Workflows/Payment/PayWithNewCard/CardInputViewController.h"

#include "ParveloSDK/Services/AntiFraud/AntiFraudClient.h"
#include "ParveloSDK/Theme/CardFieldPreset.h"
#include "ParveloSDK/Theme/Controls/CTAButtonView.h"
#include "ParveloSDK/Theme/Controls/ScreenChrome.h"
#include "ParveloSDK/Theme/Controls/ScreenTitle.h"
#include "ParveloSDK/Theme/L10n.h"
#include "ParveloSDK/Theme/ProductPalette.h"
#include "ParveloSDK/Workflows/Payment/PayWithNewCard/BNPLCardField.h"
#include "kits/design/layout/Column.h"
#include "platform/core/Callback.h"
#include "platform/core/Lifetime.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/drawing/Font.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <utility>

namespace parvelo {

namespace {

constexpr int topMargin = 8;
constexpr int sideMargin = 16;
constexpr int sectionSpacing = 24;
constexpr int cardFieldHeight = 56;
constexpr int separatorHeight = 1;
constexpr int errorFontSize = 15;
/// The words stand in room of their own under the card, as they do under a form's field.
constexpr int errorSpacing = 8;
constexpr QColor errorColor{0xF5, 0x22, 0x22};

ui::View* makeSeparator()
{
    auto* separator = new ui::View;
    separator->setBackgroundColor(ProductPalette::buttonBackground);
    separator->setFixedHeight(separatorHeight);
    return separator;
}

// The row is returned without a parent; the column that takes it through addLayout becomes its
// owner.
QLayout* insetAtSides(QWidget* widget)
{
    auto* row = new QHBoxLayout;
    row->setContentsMargins(sideMargin, 0, sideMargin, 0);
    row->addWidget(widget);
    return row;
}

} // namespace

CardInputViewController::CardInputViewController(std::shared_ptr<ICardInputViewOutput> presenter)
    : m_presenter(std::move(presenter))
{
}

void CardInputViewController::setPayButtonTitle(const QString& title)
{
    // The button is made in viewDidLoad, so a title that comes earlier has to load the view first,
    // or it would meet a null `m_button`.
    loadViewIfNeeded();
    m_button->setTitle(title);
}

bool CardInputViewController::isExpDateValidationAvailable() const
{
    return m_presenter->isExpDateValidationAvailable();
}

void CardInputViewController::viewDidLoad()
{
    // `onClose` is looked up at the press, not here, so it may still be set after the screen has
    // loaded.
    applyScreenChrome(*this, [this] { callIfSet(onClose); });

    // Made in the order in which they are shown, which is the one that a reader follows: the title first.
    auto* title = makeScreenTitle(L10n::payCard());
    title->setParent(view());
    m_cardField = makeCardField();
    m_error = makeErrorLabel();
    m_button = makePayButton();
    updatePayButton();
    layOut(title);
    m_cardField->becomeFirstResponder();

    // Must follow makePayButton, because the presenter calls setPayButtonTitle from here.
    m_presenter->viewDidLoad();
    AntiFraudClient::current()->configureView(*view());
}

BNPLCardField* CardInputViewController::makeCardField()
{
    auto* field = new BNPLCardField(view());
    field->setObjectName("cardField");
    field->setConfig(CardFieldPreset::parvelo());
    field->setFixedHeight(cardFieldHeight);
    // Weak, since the field lives in this controller's view and a strong reference back would
    // close a circle.
    field->bnplCardFieldDelegate = ui::weakRef(this);
    // The guard drops a callback that comes after the controller has gone. It needs the controller
    // to be owned by a shared pointer already; in the constructor weak_from_this would still be
    // empty.
    field->delegate.cardFieldDidChange = ifAlive(weak_from_this(), [this] { updatePayButton(); });
    field->delegate.cardFieldDidChangeErrorMessage = ifAlive(weak_from_this(), [this] { showCardError(); });
    return field;
}

ui::Label* CardInputViewController::makeErrorLabel()
{
    auto* label = new ui::Label(view());
    label->setObjectName("cardError");
    label->setFont(ui::systemFont(errorFontSize));
    label->setTextColor(errorColor);
    label->setNumberOfLines(0);
    label->hide();
    return label;
}

void CardInputViewController::showCardError()
{
    const std::optional<QString> message = m_cardField->errorMessage();
    m_error->setText(message.value_or(QString()));
    m_error->setVisible(message.has_value());
}

CTAButtonView* CardInputViewController::makePayButton()
{
    auto* button = new CTAButtonView(view());
    button->setObjectName("payWithNewCardButton");
    button->setPausesInputOnShow(true);
    button->setFixedHeight(CTAButtonView::standardHeight);
    button->onTap = ifAlive(weak_from_this(), [this] { pay(); });
    setDefaultControl(button);
    return button;
}

void CardInputViewController::layOut(ui::Label* title)
{
    auto* column = design::makeColumn(view(), {0, topMargin, 0, 0});
    column->addLayout(insetAtSides(title));
    column->addSpacing(sectionSpacing);
    column->addWidget(m_cardField);
    column->addLayout(insetAtSides(makeSeparator()));
    column->addSpacing(errorSpacing);
    column->addLayout(insetAtSides(m_error));
    // The fixed gaps around the error line add up to one section, 8 + (24 - 8) = 24, so a hidden
    // error leaves the usual distance above the button.
    column->addSpacing(sectionSpacing - errorSpacing);
    column->addLayout(insetAtSides(m_button));
    column->addStretch(1);
}

// Greyed until the card can pay, so that a press never meets a card that is not all there.
void CardInputViewController::updatePayButton()
{
    m_button->setState(m_cardField->isComplete() ? CTAButtonView::State::normal : CTAButtonView::State::unavailable);
}

void CardInputViewController::pay()
{
    // A complete card is enough to light the button, but payTapped takes only one that has passed
    // the checks, so they run at the press. When they fail, nothing reaches the presenter.
    if (m_cardField->validate()) {
        m_presenter->payTapped(m_cardField->cardInfo());
    }
}

} // namespace parvelo
