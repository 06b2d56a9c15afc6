/*
 * Holds the state behind the payment-methods screen: the order's data as given, the list made from
 * it, the selection and the phase. The owner creates the presenter, fills in `navigation` and
 * `view`, and only then lets the screen appear. The screen calls in through the output interface,
 * and the presenter answers through the weak `view` and, at the end, through `navigation`. It must
 * be held by a shared pointer, as its delayed callbacks rely on `weak_from_this`.
 */
#pragma once

#include "ParveloSDK/Model/Order/BRKPaymentInfo.h"
#include "ParveloSDK/Model/Order/ParveloPaymentCard.h"
#include "ParveloSDK/Telemetry/AnalyticsParameters.h"
#include "ParveloSDK/Workflows/Payment/PaymentMethods/IPaymentMethodsViewInput.h"
#include "ParveloSDK/Workflows/Payment/PaymentMethods/IPaymentMethodsViewOutput.h"
#include "ParveloSDK/Workflows/Payment/PaymentMethods/PaymentMethodsCoordinator.h"

#include <QByteArray>
#include <functional>
#include <memory>
#include <variant>
#include <vector>

namespace parvelo {

class CommonDIContext;

/// Keeps the list of payment methods and the selection, and ends the screen with exactly one outcome.
class PaymentMethodsPresenter : public IPaymentMethodsViewOutput,
                                public std::enable_shared_from_this<PaymentMethodsPresenter> {
public:
    /// Called after the popover has slid out of view.
    struct Navigation {
        // The data is empty when the order names no first amount, as the wallet is not asked then.
        std::function<void(QByteArray paymentData)> onApplePay;
        std::function<void()> onAddNewCard;
        std::function<void(ParveloPaymentCard card)> onPayWithCard;
        std::function<void()> onClose;
    };

    PaymentMethodsPresenter(std::vector<BRKPaymentInfo> paymentInfo, std::vector<ParveloPaymentCard> cards,
                            std::shared_ptr<CommonDIContext> di, LastCardChoice lastChoice = {});

    void viewDidAppear() override;
    void payButtonPressed() override;
    void addNewCardButtonPressed() override;
    void didSelectItem(std::size_t index) override;
    void outsideTapped() override;

    Navigation navigation;
    // Weak, because the screen owns the presenter. Once the screen is gone, updates and outcomes
    // are dropped.
    std::weak_ptr<IPaymentMethodsViewInput> view;

private:
    struct ApplePay {};
    struct NewCard {};
    using ParveloPaymentMethod = std::variant<ParveloPaymentCard, ApplePay, NewCard>;
    using Model = PaymentMethodsPopoverViewController::Model;

    // Moves forward only, from waiting to choosing to leaving; closing early may skip the middle
    // one.
    enum class Phase { waitingToAppear, choosing, leaving };

    void buildList();
    void offerLastChoiceFirst();
    void updateView();
    [[nodiscard]] Model::BodyViewType makeBody() const;
    [[nodiscard]] PaymentMethodsCardView::Model makeCardViewModel(std::size_t index,
                                                                  const ParveloPaymentMethod& method) const;
    void payWithApplePay();
    void applePayDidAuthorize(const QByteArray& paymentData);
    void reportPayButton(BRMAPayType payType);
    /// Slides the popover out and then reports the outcome, unless another one has been chosen already.
    void leave(std::function<void()> outcome);

    std::vector<BRKPaymentInfo> m_paymentInfo;
    std::vector<ParveloPaymentCard> m_cards;
    std::shared_ptr<CommonDIContext> m_di;
    LastCardChoice m_lastChoice;
    // Empty until the screen first appears, then fixed; its order is that of the rows.
    std::vector<ParveloPaymentMethod> m_paymentMethods;
    std::size_t m_selectedPaymentMethodIndex = 0;
    // Set only if the customer last typed a new card. It guides the focus and leaves the selection
    // alone.
    std::optional<std::size_t> m_offeredRow;
    Phase m_phase = Phase::waitingToAppear;
};

} // namespace parvelo
