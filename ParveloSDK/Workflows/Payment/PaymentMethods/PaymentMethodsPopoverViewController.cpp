/*
 * Builds the payment sheet once, when its view loads, and refills it from a model on each
 * `configure`. Both bodies and both main buttons stay in the column, and `configure` hides those
 * that the model does not call for. Taps leave through the public callbacks; the sheet keeps no
 * selection of its own, so a tapped row changes its tick when a new model comes in. The store's
 * image sits on a disc that straddles the sheet's top edge.
 */
#include "ParveloSDK/Workflows/Payment/PaymentMethods/PaymentMethodsPopoverViewController.h"

#include "ParveloSDK/Model/AmountFormatter.h"
#include "ParveloSDK/Theme/Controls/CTAButtonView.h"
#include "ParveloSDK/Theme/L10n.h"
#include "ParveloSDK/Theme/ProductPalette.h"
#include "ParveloSDK/Workflows/Payment/PaymentMethods/UI/ParveloApplePayButton.h"
#include "ParveloSDK/Workflows/Payment/PaymentMethods/UI/PaymentMethodsCardsListView.h"
#include "kits/design/images/ImageBinding.h"
#include "kits/design/layout/Column.h"
#include "platform/core/Callback.h"
#include "platform/core/Lifetime.h"
#include "platform/ui/controls/Separator.h"
#include "platform/ui/drawing/Font.h"

#include <QEvent>
#include <QVBoxLayout>

namespace parvelo {

namespace {

constexpr int discSize = 72;
constexpr int discRadius = discSize / 2;
constexpr int storeImageInset = 4;
// 72 - 2 * 4 = 64, which leaves a ring of the disc 4 wide around the image.
constexpr int storeImageSize = discSize - 2 * storeImageInset;
constexpr double sheetCornerRadius = 12;
// The top margin must clear the lower half of the disc, which reaches 36 into the sheet: 53 leaves
// 17 between the disc and the title.
constexpr QMargins sheetMargins(16, 53, 16, 24);
constexpr int titleHeight = 20;
constexpr int titleToAmount = 16;
constexpr int amountFontSize = 44;
constexpr double minimumAmountScale = 0.5;
constexpr int amountToBody = 23;
constexpr int newCardButtonToMainButton = 16;

ui::Label* makeCenteredLabel(const QFont& font, int height)
{
    auto* label = new ui::Label;
    label->setFont(font);
    label->setTextColor(ProductPalette::primaryText);
    label->setTextAlignment(ui::TextAlignment::center);
    label->setFixedHeight(height);
    return label;
}

CTAButtonView* makeButton(const QString& title)
{
    auto* button = new CTAButtonView;
    button->setTitle(title);
    button->setFixedHeight(CTAButtonView::standardHeight);
    return button;
}

/// Shows and hides its parent with the widget that it watches.
class VisibilityFollower final : public QObject {
public:
    VisibilityFollower(QWidget* follower, QWidget* watched)
        : QObject(follower)
    {
        // The filter is a child of the follower and goes with it; Qt then drops it from the
        // watched widget.
        watched->installEventFilter(this);
    }

    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        // The image is a child of the disc that it controls. Once the disc is hidden, showing the
        // image sends no plain Show event, as its parent is not visible, but ShowToParent still
        // comes and brings the disc back.
        if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent) {
            static_cast<QWidget*>(parent())->setVisible(event->type() == QEvent::ShowToParent);
        }
        // The event is only observed, so the watched widget must still receive it.
        return false;
    }
};

} // namespace

void PaymentMethodsPopoverViewController::configure(const Model& model)
{
    // The labels, lists and buttons used below are null until `viewDidLoad` has made them, and a
    // model may arrive before the view is first needed.
    loadViewIfNeeded();

    // An unknown amount clears the label, so that no amount from an earlier model stays.
    m_amountLabel->setText(model.amount ? AmountFormatter().string(*model.amount) : QString());
    design::setImage(*m_storeImageView, model.storeImageResolver);

    const auto* cardsList = std::get_if<Model::CardsList>(&model.bodyViewType);
    if (cardsList) {
        m_cardsListView->configure(cardsList->models);
    }
    // Exactly one of the two bodies shows: the list if the model carries one, otherwise the single
    // button for a new card.
    m_cardsBody->setHidden(cardsList == nullptr);
    m_newCardBody->setHidden(cardsList != nullptr);

    m_payButton->setHidden(model.mainButtonType != Model::MainButtonType::pay);
    m_applePayButton->setHidden(model.mainButtonType != Model::MainButtonType::applePay);
    // The offered row counts only along with a list, and is looked up after the list was filled,
    // so that it belongs to the new rows. Without such a row the default goes to whichever main
    // button is showing, never to the hidden one.
    ui::Control* offered = cardsList && model.offeredRow ? m_cardsListView->row(*model.offeredRow) : nullptr;
    if (offered)
        setDefaultControl(offered);
    else if (model.mainButtonType == Model::MainButtonType::applePay)
        setDefaultControl(m_applePayButton);
    else
        setDefaultControl(m_payButton);
    // The screen reads the size hint right after this call to place the sheet, so the layout must
    // already reflect what was shown and hidden.
    view()->layoutIfNeeded();
}

void PaymentMethodsPopoverViewController::viewDidLoad()
{
    view()->setObjectName("paymentMethodsPopover");
    // The inset of 36 at the top leaves room for the upper half of the disc above the sheet.
    design::makeColumn(view(), {0, discRadius, 0, 0})->addWidget(makeSheet());
    // Added after the sheet, so that the disc is stacked above it and not covered by it.
    addStoreImage();
}

ui::View* PaymentMethodsPopoverViewController::makeSheet()
{
    auto* sheet = new ui::View;
    sheet->setBackgroundColor(ProductPalette::background);
    sheet->setCornerRadius(sheetCornerRadius, ui::Corners::top());

    ui::Label* titleLabel = makeCenteredLabel(ui::systemFont(ui::defaultFontSize), titleHeight);
    titleLabel->setText(L10n::textPaymentDate());

    const QFont amountFont = ui::systemFont(amountFontSize, ui::FontWeight::bold);
    m_amountLabel = makeCenteredLabel(amountFont, ui::lineHeight(amountFont));
    m_amountLabel->setObjectName("firstPaymentAmount");
    // A long amount shrinks to fit, down to half its size: from 44 to 22.
    m_amountLabel->setMinimumScaleFactor(minimumAmountScale);

    // These calls set the members that the column takes in below, so they must come first.
    m_cardsBody = makeCardsBody();
    m_newCardBody = makeNewCardBody();
    makeMainButtons();

    QVBoxLayout* column = design::makeColumn(sheet, sheetMargins);
    column->addWidget(titleLabel);
    column->addSpacing(titleToAmount);
    column->addWidget(m_amountLabel);
    column->addSpacing(amountToBody);
    column->addWidget(m_cardsBody);
    column->addWidget(m_newCardBody);
    column->addWidget(m_payButton);
    column->addWidget(m_applePayButton);
    return sheet;
}

ui::View* PaymentMethodsPopoverViewController::makeCardsBody()
{
    auto* separator = new ui::Separator;
    separator->setColor(ProductPalette::arrowTint);

    m_cardsListView = new PaymentMethodsCardsListView;
    m_cardsListView->setObjectName("paymentMethodsList");
    // The public callback is looked up at the time of the tap, not now, so the owner may set it
    // after the view has loaded.
    m_cardsListView->onItemSelect =
        ifAlive(weak_from_this(), [this](std::size_t index) { callIfSet(onItemSelected, index); });

    auto* body = new ui::View;
    QVBoxLayout* column = design::makeColumn(body);
    column->addWidget(separator);
    column->addWidget(m_cardsListView);
    return body;
}

ui::View* PaymentMethodsPopoverViewController::makeNewCardBody()
{
    CTAButtonView* button = makeButton(L10n::payCard());
    button->setObjectName("addNewCardButton");
    button->onTap = ifAlive(weak_from_this(), [this] { callIfSet(onAddNewCardButtonPressed); });

    auto* body = new ui::View;
    // The gap belongs to this body and not to the outer column, so it disappears when the body is
    // hidden.
    design::makeColumn(body, {0, 0, 0, newCardButtonToMainButton})->addWidget(button);
    return body;
}

void PaymentMethodsPopoverViewController::makeMainButtons()
{
    // Both main buttons report the same press. The presenter tells a card from the wallet by its
    // own selection, not by the button.
    const auto pay = ifAlive(weak_from_this(), [this] { callIfSet(onPayButtonPressed); });

    m_payButton = makeButton(L10n::pay());
    m_payButton->setObjectName("payWithSavedCardButton");
    m_payButton->setPausesInputOnShow(true);
    m_payButton->onTap = pay;

    m_applePayButton = new ParveloApplePayButton;
    m_applePayButton->setObjectName("applePayButton");
    m_applePayButton->setPausesInputOnShow(true);
    m_applePayButton->tapBlock = pay;
}

void PaymentMethodsPopoverViewController::addStoreImage()
{
    auto* disc = new ui::View(view());
    disc->setObjectName("storeDisc");
    disc->setBackgroundColor(ProductPalette::background);
    disc->setCornerRadius(discRadius);
    disc->setFixedSize(discSize, discSize);
    // The disc is in no layout, so it is centred again whenever the view is laid out. In a width
    // of 375 it goes to (375 - 72) / 2 = 151, rounded down.
    view()->onLayout = [disc] { disc->move((disc->parentWidget()->width() - discSize) / 2, 0); };

    m_storeImageView = new ui::ImageView(disc);
    m_storeImageView->setObjectName("storeImage");
    m_storeImageView->setContentMode(ui::ContentMode::scaleAspectFill);
    m_storeImageView->setCornerRadius(storeImageSize / 2.0);
    m_storeImageView->setGeometry(storeImageInset, storeImageInset, storeImageSize, storeImageSize);
    // A store image that cannot be loaded is hidden, and leaves no empty disc above the sheet.
    new VisibilityFollower(disc, m_storeImageView);
}

} // namespace parvelo
