#pragma once

#include "ParveloSDK/Model/Order/OrderStatus.h"
#include "ParveloSDK/Model/Order/ScoringRejectedParams.h"
#include "ParveloSDK/Services/Acquiring/AcquiringFacadeDelegate.h"
#include "ParveloSDK/Services/Acquiring/AcquiringFacadeError.h"
#include "ParveloSDK/Services/Orders/IBRKOrderService.h"
#include "ParveloSDK/Services/Orders/Payment/PaymentConfirmationDetails.h"
#include "ParveloSDK/Services/Orders/Payment/PaymentFailureConfirmationDetails.h"
#include "ParveloSDK/Services/Orders/Payment/UnfinishedPayment.h"
#include "ParveloSDK/Telemetry/AnalyticsParameters.h"
#include "ParveloSDK/Workflows/Payment/PaymentProgress/IPaymentProgressViewInput.h"
#include "ParveloSDK/Workflows/Payment/PaymentProgress/IPaymentProgressViewOutput.h"
#include "ParveloSDK/Workflows/Payment/PaymentProgress/PaymentProgressPresenterError.h"
#include "ParveloSDK/Workflows/Payment/PaymentProgress/PaymentProgressPresenterState.h"
#include "kits/acquiring/api/payment/PaymentFlow.h"
#include "kits/acquiring/api/payment/PaymentSourceData.h"

#include <functional>
#include <memory>
#include <optional>

namespace parvelo {

class CommonDIContext;
class PaymentClaim;

/// Takes the order's first payment and has the backend confirm it or record its failure; only the backend's answer
/// decides what the customer sees. Each run ends in one call of `navigation`, or in none once the screen is gone.
class PaymentProgressPresenter : public IPaymentProgressViewOutput,
                                 public AcquiringFacadeDelegate,
                                 public std::enable_shared_from_this<PaymentProgressPresenter> {
public:
    struct Navigation {
        std::function<void()> onPaymentSuccess;
        std::function<void()> onPaymentPending;
        std::function<void()> onOrderCancelled;
        std::function<void(PaymentProgressPresenterError, QString eacqErrorCode)> onPaymentFailed;
        /// Also for a payment that did not start because its record could not be written: the retry pays anew.
        std::function<void(PaymentProgressPresenterError)> onOrderResumeError;
        std::function<void(std::optional<Error>)> onSomethingWrong;
        std::function<void(ScoringRejectedParams)> onRejected;
        std::function<void()> onNoMoney;
        std::function<void()> onClose;
        std::function<void()> onAuthRevoked;
        std::function<void(PaymentProgressPresenterError)> onPaymentFailureFillFailed;
        std::function<void(PaymentProgressPresenterError)> onPaymentFailureResumeFailed;
        /// The customer cancelled the app-based challenge, which its ACS answered: the payment ended there.
        std::function<void()> onBankPageClosed;
        /// The paying request's answer was lost and the payment is open at the acquirer: paying again finishes it.
        std::function<void()> onPaymentOpen;
        /// The order's payment is with the bank, whose result may still come for that long.
        std::function<void(QString paymentId, std::optional<Seconds> timeLeft)> onWithTheBank;
        /// The order's record cannot be read, or the acquirer did not answer the look at its earlier payment: whether
        /// that took the money, or may yet, cannot be checked.
        std::function<void()> onPaymentsUnchecked;
        /// The payment's record could not be written, and no retry could write it: something that holds no file
        /// stands in the records file's place.
        std::function<void(PaymentProgressPresenterError)> onDeviceCannotPay;
        /// Another purchase of this application, in another window, pays the order or looks at its earlier payment.
        std::function<void()> onInAnotherPurchase;
    };

    PaymentProgressPresenter(std::shared_ptr<CommonDIContext> di, acquiring::PaymentSourceData paymentSource,
                             BRMAPayMethod analyticsPaymentMethod, OrderStatus orderStatus);
    /// A payment still on its way is named as left, as when the host lets go of the purchase's coordinator.
    ~PaymentProgressPresenter() override;
    PaymentProgressPresenter(const PaymentProgressPresenter&) = delete;
    PaymentProgressPresenter& operator=(const PaymentProgressPresenter&) = delete;

    void updateOrderStatusAndPay() override;
    void closeButtonTapped() override;

    /// The purchase ends `pending` while the payment may still be on its way: the console names the payment once,
    /// unless it has ended and said so already.
    void notePaymentLeft(const QString& reason);

    /// Tries again to record the failed payment that the backend has not heard of. It never pays a second time.
    void retryPayment();

    void aquiringFacade(IAcquiringFacade& facade, const AcquiringPaymentSuccess& success) override;
    void handleAcquiringFinished(const AcquiringFacadeError& acquiringError, const std::optional<QString>& paymentId,
                                 const QString& eacqErrorCode) override;
    void handleAcquiringCancelled() override;
    void handleAcquiringNotRecorded(const QString& paymentId, const Error& cause) override;
    void handleAcquiringUnsettled(const QString& paymentId, const QString& reason) override;
    void handleAcquiringOpen(const QString& paymentId, const QString& reason) override;
    void handleAcquiringWithTheBank(const QString& paymentId, const QString& reason) override;

    Navigation navigation;
    /// Without it no payment is started.
    std::weak_ptr<IPaymentProgressViewInput> view;

private:
    using FailedPayment = PaymentProgressPresenterState::PaymentFailedFillFailed;

    void payIfDue(const OrderResult& result);
    void reportResumeError(const BRKOrderServiceError& error);
    /// False, with nothing reported, for an order that is not paid, cancelled or rejected.
    [[nodiscard]] bool reportIfSettled(const BRKOrderStatusResponse& order);
    /// Claims the order's payment and opens it; looks at the order's earlier payment first only where the claim finds
    /// the order held or its record in the way, or the file does not take the claim.
    void startAcquiringPayment(const std::optional<QString>& email);
    /// Looks at the earlier payment that the order's record tells of, and goes on as that look says. The claim's
    /// failure, if the file did not take it, ends a look that lets the payment go on.
    void lookAtEarlierPayment(const std::optional<QString>& email, const std::optional<Error>& claimFailure);
    void showEarlierPaymentLook(bool isLooking);
    /// Goes on as the look at an earlier payment of the order says: pays only where it took nothing.
    void payAfterEarlierPayment(const UnfinishedPayment& found, const std::optional<QString>& email,
                                const std::optional<Error>& claimFailure);
    /// Told that the claim was not made, with the error if the file did not take it; none if the order is held or its
    /// record is in the way.
    using ClaimRefused = std::function<void(const std::optional<Error>& failure)>;
    /// Opens a payment, under `held`, the look's hold of the order, which it hands over. Where `refused` is given, a
    /// claim that is not made is told to it, rather than ended as one that another payment stands in the way of.
    void payFirstPart(const std::optional<QString>& email, std::shared_ptr<PaymentClaim> held = nullptr,
                      ClaimRefused refused = {});
    /// Finishes the order's open payment by its id, under the claim that the look at it handed over.
    void finishOpenPayment(const QString& paymentId, std::shared_ptr<PaymentClaim> claim,
                           const std::optional<QString>& email);
    /// Pays under the claim, as the flow says.
    void pay(const acquiring::PaymentFlow& flow);

    void reportPaymentStatus(const PaymentConfirmationDetails& details);
    void routeConfirmation(const PaymentConfirmationDetails& details);

    void notifyBackendOfPaymentFailure(const FailedPayment& payment);
    void routeFailure(const FailedPayment& payment, const PaymentFailureConfirmationDetails& details);
    void reportDeclined(const FailedPayment& payment);
    void notifyAgainIfDue(const FailedPayment& payment, const OrderResult& result);

    /// Claims the order's payment for this purchase, or renews the claim that the look handed over, and then pays by
    /// `pay`. The record is written off the main thread, while the screen shows the payment's progress; the pending
    /// end is reported instead if another payment of it is under way or has yet to be settled, and the error if its
    /// record cannot be written, unless `refused` is told instead. A claim that comes once the purchase has gone is
    /// settled unpaid: nothing was sent.
    void claimPayment(std::shared_ptr<PaymentClaim> held, std::function<void()> pay, ClaimRefused refused = {});
    void payClaimed(const Result<std::shared_ptr<PaymentClaim>>& claim, const QString& orderKey,
                    const std::function<void()>& pay);
    void reportNotRecorded(const Error& cause);
    /// What the payment's end, as this purchase heard it, does with its record.
    enum class Release {
        /// Money may still move: the record stays for the order's next start to ask about.
        keep,
        /// The payment took no money: the record goes.
        unpaid,
        /// The payment took the money and the backend has been told: the record stays as the order's settled mark.
        reported,
    };
    /// Lets the claim go, and settles its record as the release says; `then` follows once the record is written, which
    /// may wait off the main thread for a file that another process writes, unless the purchase has gone by then.
    void releasePayment(Release release, std::function<void()> then = {});

    [[nodiscard]] const QString& orderId() const { return m_orderStatus.orderStatusResponse.appId; }
    [[nodiscard]] const QString& partnerId() const;

    const std::shared_ptr<CommonDIContext> m_di;
    const acquiring::PaymentSourceData m_paymentSource;
    const BRMAPayMethod m_analyticsPaymentMethod;
    const OrderStatus m_orderStatus;
    PaymentProgressPresenterState m_state;
    /// From just before the payment starts until its end has been heard.
    std::shared_ptr<PaymentClaim> m_claim;
    /// The console has named the payment as left on its way.
    bool m_isLeftNamed = false;
};

} // namespace parvelo
