/*
 * Decides what the payment-methods screen offers and which outcome it ends with. The first
 * appearance builds the list, applies the last choice, configures the view and shows the popover.
 * From then on a tap either moves the selection, which sends a fresh model to the view, or leads
 * to `leave`, which hides the popover and then calls one navigation callback. `m_phase` guards
 * this path: choices count only while choosing, and nothing counts once leaving has begun.
 */
#include "ParveloSDK/Workflows/Payment/PaymentMethods/PaymentMethodsPresenter.h"

#include "ParveloSDK/Container/CommonDIContext.h"
#include "ParveloSDK/Model/Order/FirstPayment.h"
#include "ParveloSDK/Services/Images/IRemoteImageService.h"
#include "ParveloSDK/Services/Wallet/IApplePayService.h"
#include "ParveloSDK/Storage/ConfigStorage.h"
#include "ParveloSDK/Telemetry/ParveloGeneratedAnalyticsService.h"
#include "ParveloSDK/Theme/L10n.h"
#include "ParveloSDK/Workflows/DoubleAction/RemoteIcons.h"
#include "ParveloSDK/Workflows/Payment/PaymentMethods/MaskedNumber.h"
#include "platform/core/Callback.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Url.h"

#include <algorithm>
#include <utility>

namespace parvelo {

namespace {

const QString applePayIcon = QStringLiteral("Apple Pay.png");
const QString newCardIcon = QStringLiteral("Add on light.png");
const QString defaultCardIcon = QStringLiteral("default.png");

// The default icon stands in both when the card names no logo file and when the image service
// returns nothing for the name.
std::shared_ptr<design::IImageResolver> cardIconResolver(CommonDIContext& di, const ParveloPaymentCard& card)
{
    const auto images = di.remoteImageService();
    const auto logo = card.logoFile ? images->cardIcon(*card.logoFile) : std::nullopt;
    return remoteImageResolver(di, logo ? logo : images->cardIcon(defaultCardIcon));
}

std::shared_ptr<design::IImageResolver> storeImageResolver(CommonDIContext& di)
{
    const auto config = di.configStorage()->config();
    // Null without a stored configuration, which the model takes as no image.
    return config ? remoteImageResolver(di, parseUrl(config->storeIconUrl)) : nullptr;
}

} // namespace

PaymentMethodsPresenter::PaymentMethodsPresenter(std::vector<BRKPaymentInfo> paymentInfo,
                                                 std::vector<ParveloPaymentCard> cards,
                                                 std::shared_ptr<CommonDIContext> di, LastCardChoice lastChoice)
    : m_paymentInfo(std::move(paymentInfo))
    , m_cards(std::move(cards))
    , m_di(std::move(di))
    , m_lastChoice(std::move(lastChoice))
{
}

void PaymentMethodsPresenter::viewDidAppear()
{
    // A screen can appear more than once. Building again would append every method a second time
    // and undo the customer's selection.
    if (m_phase != Phase::waitingToAppear) {
        return;
    }
    m_phase = Phase::choosing;
    // The order matters: the last choice is looked up in the finished list, the model is made from
    // both, and the popover is filled before it slides in.
    buildList();
    offerLastChoiceFirst();
    updateView();
    if (const auto screen = view.lock()) {
        screen->showPopover();
    }
}

void PaymentMethodsPresenter::payButtonPressed()
{
    if (m_phase != Phase::choosing) {
        return;
    }
    const ParveloPaymentMethod& selected = m_paymentMethods[m_selectedPaymentMethodIndex];
    if (const auto* card = std::get_if<ParveloPaymentCard>(&selected)) {
        reportPayButton(BRMAPayType::card);
        // The card is copied into the outcome, which runs only after the popover has gone, so it
        // does not depend on the list entry that `card` points to.
        leave([this, card = *card] { callIfSet(navigation.onPayWithCard, card); });
    } else if (std::holds_alternative<ApplePay>(selected)) {
        reportPayButton(BRMAPayType::ap);
        payWithApplePay();
    }
}

void PaymentMethodsPresenter::addNewCardButtonPressed()
{
    if (m_phase != Phase::choosing) {
        return;
    }
    reportPayButton(BRMAPayType::newCard);
    leave([this] { callIfSet(navigation.onAddNewCard); });
}

void PaymentMethodsPresenter::didSelectItem(std::size_t index)
{
    if (m_phase != Phase::choosing) {
        return;
    }
    // The new card's row is a way onward and not a selection: it leaves at once and no tick moves.
    // An index outside the list makes `at` throw.
    if (std::holds_alternative<NewCard>(m_paymentMethods.at(index))) {
        leave([this] { callIfSet(navigation.onAddNewCard); });
    } else {
        // Set before the update, which derives the tick and the kind of main button from it.
        m_selectedPaymentMethodIndex = index;
        updateView();
    }
}

void PaymentMethodsPresenter::outsideTapped()
{
    // Unlike the other taps this one is not limited to the choosing phase, so the screen can be
    // closed before its list is built; `leave` ignores a repeat.
    leave([this] { callIfSet(navigation.onClose); });
}

void PaymentMethodsPresenter::buildList()
{
    // The order sets the default, as the selection starts at index 0: the wallet where it can pay,
    // else the first saved card. With the wallet and two cards, the wallet is 0, the cards are 1
    // and 2, and the new card is 3.
    if (m_di->applePayService()->canMakePayments()) {
        m_paymentMethods.emplace_back(ApplePay{});
    }
    m_paymentMethods.insert(m_paymentMethods.end(), m_cards.begin(), m_cards.end());
    m_paymentMethods.emplace_back(NewCard{});
}

/// The customer who paid with a card in this purchase, and is asked again, finds that card offered first: a saved one
/// ticked, or the way to the card screen where they typed one. Return then pays with no other card than theirs.
void PaymentMethodsPresenter::offerLastChoiceFirst()
{
    using namespace payment_method_result;
    if (std::holds_alternative<PayWithNewCardRequested>(m_lastChoice)) {
        // Relies on `buildList` putting the new card last: index 3 of four. Only the focus moves
        // there; the selection stays at 0, so the main button still has a method to pay with.
        m_offeredRow = m_paymentMethods.size() - 1;
        return;
    }
    const auto* saved = std::get_if<PayWithExistingCardRequested>(&m_lastChoice);
    if (!saved)
        return;
    const auto isLastCard = [saved](const ParveloPaymentMethod& method) {
        const auto* card = std::get_if<ParveloPaymentCard>(&method);
        return card && card->rebillId == saved->card.rebillId;
    };
    // A card that is no longer in the order's list is not found, and the selection stays at its
    // default. If the match is the second card after the wallet, the index becomes 2.
    if (const auto found = std::ranges::find_if(m_paymentMethods, isLastCard); found != m_paymentMethods.end())
        m_selectedPaymentMethodIndex = static_cast<std::size_t>(found - m_paymentMethods.begin());
}

void PaymentMethodsPresenter::updateView()
{
    const auto screen = view.lock();
    if (!screen) {
        return;
    }
    const ParveloPaymentMethod& selected = m_paymentMethods[m_selectedPaymentMethodIndex];
    if (std::holds_alternative<NewCard>(selected)) {
        return;
    }
    screen->configure({
        .amount = firstPaymentAmount(m_paymentInfo),
        .storeImageResolver = storeImageResolver(*m_di),
        .mainButtonType =
            std::holds_alternative<ApplePay>(selected) ? Model::MainButtonType::applePay : Model::MainButtonType::pay,
        .bodyViewType = makeBody(),
        .offeredRow = m_offeredRow,
    });
}

PaymentMethodsPresenter::Model::BodyViewType PaymentMethodsPresenter::makeBody() const
{
    // Saved cards alone decide this: with none, the wallet is offered by the main button and a new
    // card by its own button, with no list.
    if (m_cards.empty()) {
        return Model::AddNewCardButton{};
    }
    Model::CardsList list;
    // Rows keep the order of `m_paymentMethods`, since `didSelectItem` uses the row's index on
    // that list directly.
    for (std::size_t index = 0; index < m_paymentMethods.size(); ++index) {
        list.models.push_back(makeCardViewModel(index, m_paymentMethods[index]));
    }
    return list;
}

PaymentMethodsCardView::Model PaymentMethodsPresenter::makeCardViewModel(std::size_t index,
                                                                         const ParveloPaymentMethod& method) const
{
    using enum PaymentMethodsCardView::Model::RightViewType;
    const auto tick = index == m_selectedPaymentMethodIndex ? checkmark : none;

    if (const auto* card = std::get_if<ParveloPaymentCard>(&method)) {
        return {cardIconResolver(*m_di, *card), maskedNumber(*card), tick};
    }
    if (std::holds_alternative<ApplePay>(method)) {
        return {mainIconResolver(*m_di, applePayIcon), L10n::commonPaymentServiceIos(), tick};
    }
    // This row shows an arrow whatever is selected, as a tap on it leads to another screen.
    return {mainIconResolver(*m_di, newCardIcon), L10n::newCard(), disclosureIndicator};
}

void PaymentMethodsPresenter::payWithApplePay()
{
    const auto amount = firstPaymentAmount(m_paymentInfo);
    if (!amount) {
        // The wallet is not asked. The payment step refuses such an order whatever pays, and tells the customer.
        leave([this] { callIfSet(navigation.onApplePay, QByteArray()); });
        return;
    }
    // The phase stays at choosing while the wallet is open, so the customer can still leave in
    // another way; an answer that comes after that is dropped by `leave`.
    m_di->applePayService()->presentPaymentRequest(
        *amount,
        ifAlive(weak_from_this(), [this](const QByteArray& paymentData) { applePayDidAuthorize(paymentData); }));
}

void PaymentMethodsPresenter::applePayDidAuthorize(const QByteArray& paymentData)
{
    // Empty data from the wallet means that there is nothing to pay with, and the screen ends as
    // closed.
    if (paymentData.isEmpty()) {
        leave([this] { callIfSet(navigation.onClose); });
    } else {
        leave([this, paymentData] { callIfSet(navigation.onApplePay, paymentData); });
    }
}

void PaymentMethodsPresenter::reportPayButton(BRMAPayType payType)
{
    m_di->analyticsService()->paymentSchedulePayButton(payType, m_di->partnerPaymentConfig().partner.id);
}

void PaymentMethodsPresenter::leave(std::function<void()> outcome)
{
    const auto screen = view.lock();
    if (!screen || m_phase == Phase::leaving) {
        return;
    }
    // Set before the slide starts, so that taps made while the popover is moving cannot choose a
    // second outcome. If the view is gone, the phase is left as it was and no outcome is reported.
    m_phase = Phase::leaving;
    screen->hidePopover(ifAlive(weak_from_this(), std::move(outcome)));
}

} // namespace parvelo
