#pragma once

#include "ParveloSDK/Model/Order/ScoringRejectedParams.h"
#include "ParveloSDK/Services/Configuration/ConfigServiceError.h"
#include "ParveloSDK/Services/Orders/IBRKOrderService.h"
#include "ParveloSDK/Services/Orders/Payment/UnfinishedPayment.h"
#include "ParveloSDK/Services/Orders/Payment/UnfinishedPaymentCheck.h"
#include "ParveloSDK/Services/Orders/Scoring/IBRKScoringFacade.h"
#include "ParveloSDK/Workflows/Schedule/IScheduleViewInput.h"
#include "ParveloSDK/Workflows/Schedule/IScheduleViewModelFactory.h"
#include "ParveloSDK/Workflows/Schedule/IScheduleViewOutput.h"
#include "ParveloSDK/Workflows/Schedule/ScheduleAuthRequestedEvent.h"
#include "platform/core/Lifetime.h"

#include <functional>
#include <memory>
#include <optional>

namespace parvelo {

class CommonDIContext;

/// Prepares the flow, fills the schedule screen and decides what its main button does: sign in, create the order,
/// finish its scoring or pay. Must be owned by a `std::shared_ptr`.
class SchedulePresenter final : public IScheduleViewOutput, public std::enable_shared_from_this<SchedulePresenter> {
public:
    struct Navigation {
        std::function<void(const ScheduleAuthRequestedEvent&)> onAuthRequested;
        std::function<void(const OrderStatus&)> onFillingRequested;
        std::function<void()> onCanceled;
        std::function<void(const ScoringRejectedParams&)> onRejected;
        std::function<void(const OrderStatus&)> onPaymentMethodsRequested;
        std::function<void(const OrderStatus&)> onPayWithNewCardRequested;
        /// Retried by `loadConfig`.
        std::function<void(const Error&)> onConfigDownloadFailed;
        /// The order is in a stage from which the schedule cannot go on.
        std::function<void()> onTerminalError;
        /// Retried by `payButtonTapped`.
        std::function<void(const Error&)> onError;
        std::function<void()> onSDKUnavailable;
        std::function<void()> onClose;
        /// The backend holds the order as paid before this flow has taken anything.
        std::function<void()> onPrematurelyPaid;
        /// An earlier payment of the order may still take money, so no new one is offered.
        std::function<void()> onPaymentPending;
        /// Another customer's application holds the order at the backend, or another customer's payment of it on this
        /// machine may have taken the money: the order is theirs to pay.
        /// With the id of the other customer's payment, where it is known here, and whether the order is paid: else
        /// their payment is open and may still end without the money.
        std::function<void(const std::optional<QString>&, bool isPaid)> onHeldByAnotherCustomer;
        /// The order's payment is with the bank, whose result may still come for that long.
        std::function<void(const QString& paymentId, std::optional<Seconds> timeLeft)> onWithTheBank;
        /// The order's record cannot be read, or the acquirer did not answer the look at its earlier payment: whether
        /// that took the money, or may yet, cannot be checked.
        std::function<void()> onPaymentsUnchecked;
        /// Another purchase of this application, in another window, pays the order or looks at its earlier payment.
        std::function<void()> onInAnotherPurchase;
        /// The look at the order's earlier payment waits for the acquirer, which may take as long as its request's
        /// time-out: the schedule, which says what it waits for, is to be on show, not a screen that the flow left.
        std::function<void()> onAskingAboutEarlierPayment;
        /// The look at the order's earlier payment waits for the records file: a screen that the flow left on show
        /// over the schedule stays, and is to say what the wait is for, as the schedule does.
        std::function<void()> onReadingEarlierPayment;
        /// After `continueWithNewOrder` or `offerPaymentMethods`, the schedule waits for a tap instead of going on by
        /// itself.
        std::function<void()> onWaitingForTap;
        /// The customer leaves the schedule of an order that the backend holds as paid.
        std::function<void()> onPaidOrderLeft;
    };

    SchedulePresenter(std::shared_ptr<CommonDIContext> di, std::unique_ptr<IScheduleViewModelFactory> viewModelFactory);

    void viewDidLoad() override;
    void payButtonTapped() override;
    void logoutTapped() override;
    void closeTapped() override;

    /// Shows the spinner until the partner's configuration is there, and then the preview.
    void loadConfig();

    /// After a sign-in or a scoring: shows the order's schedule and goes on to payment, or tells that it waits for a
    /// tap where it cannot.
    void continueWithNewOrder(const OrderStatus& orderStatus);

    /// Offers the choice of a payment method again, once no earlier payment of the order stands in the way.
    void offerPaymentMethods(const OrderStatus& orderStatus);

    /// After the sign-in has been revoked.
    void showSchedulePreview();

    /// After a sign-in that brought no order to pay, or that was left: shows the schedule of whoever is signed in now,
    /// if that is someone else. `unfinishedOrder` is an order whose personal data the customer left unsent; the
    /// schedule then shows it, and the next tap goes on with it.
    void signInEnded(const std::optional<OrderStatus>& unfinishedOrder);

    /// The schedule shows an order that the backend holds as paid, and its button leads back to the shop.
    [[nodiscard]] bool showsPaidOrder() const;

    Navigation navigation;
    std::weak_ptr<IScheduleViewInput> view;

private:
    /// Goes on once the stored session is this customer's, or has been dropped.
    void startWithStoredSession();
    /// No user info comes for a customer who is signed out, or when the request for it fails.
    using ReloadCompletion = std::function<void(const std::optional<BRKUserInfo>&)>;

    void handleConfigLoaded(const Result<PartnerServerConfig, ConfigServiceError>& config);
    /// Once the configuration has come: reads the order's record, off the main thread once the payment records have
    /// been opened, and then shows the schedule.
    void showLoadedSchedule();
    /// Once the order's record has been read as the schedule opens.
    void showReadSchedule();
    void reloadData(const std::optional<OrderStatus>& orderStatus, const ReloadCompletion& completion);
    void showSchedule(const std::optional<OrderStatus>& orderStatus, const std::optional<BRKUserInfo>& userInfo);

    void internalCreateOrder();
    /// An order that the backend refused this customer before, or that a payment of this machine may have paid, is
    /// read again before anything is offered: a refusal that stands is shown at once, in place of a payment that could
    /// only be refused again, and a paid order's schedule says so and offers no payment.
    void rereadOrder();
    /// Keeps what the order's record, read as the schedule opened and under the order's lock, tells: `m_startRecord`.
    void noteStartRecord(const UnfinishedPaymentCheck::Ahead& ahead);
    /// The order's record, as the schedule opened, told of a payment that another purchase of this application holds.
    void tellInAnotherPurchase(const unfinished_payment::InAnotherPurchase& other);
    void handleOrderCreated(const OrderResult& order);
    void handleCreationFailure(const BRKOrderServiceError& error);
    void routeByStage(OrderStatus orderStatus);
    void internalObtainFilling(const OrderStatus& orderStatus);
    void handleOrderResumed(const ScoringResult& result);
    void reloadAndProceed(const OrderStatus& orderStatus, const ReloadCompletion& onReloaded = {});
    void proceedToPayment(const OrderStatus& orderStatus);
    /// Runs `offer` unless an earlier payment of the order has taken money or may still take some, which ends the flow
    /// the way that payment calls for.
    void offerUnlessPaying(const OrderStatus& orderStatus, const std::function<void()>& offer);
    void route(const UnfinishedPayment& payment, const std::function<void()>& offer);
    /// Looks at the order's earlier payment as the schedule opens, before its main button comes to rest.
    void lookAtOpening(const OrderStatus& orderStatus);
    /// Whether the look as the schedule opens tells at once what it found: the order is with the bank, its payment
    /// took the money, or whether it did cannot be told.
    [[nodiscard]] static bool isToldAtOnce(const UnfinishedPayment& payment);
    void dropOrderOfAnotherCustomer();

    [[nodiscard]] bool isSignedIn() const;
    /// The phone number of whoever is signed in, empty if it was not kept; none when nobody is.
    [[nodiscard]] std::optional<QString> signedInCustomer() const;
    [[nodiscard]] const QString& partnerId() const;
    void updateView(const ScheduleViewState& state);
    void setCTALoading(bool loading);
    void showEarlierPaymentLook();
    void reportUnexpectedResponse(const Error& cause);

    /// `fallback` stands for "Personal_info_update" when there is no user info.
    [[nodiscard]] ReloadCompletion scheduleShownReporter(BRMAAuth auth, BRMAAuth fallback);
    void reportPayTap();
    void reportClose();

    const std::shared_ptr<CommonDIContext> m_di;
    const std::unique_ptr<IScheduleViewModelFactory> m_viewModelFactory;
    /// Set for as long as the order's scoring is being polled.
    std::shared_ptr<IBRKScoringFacade> m_scoringService;
    std::optional<ScheduleDetailsViewModel> m_viewModel;
    /// The customer's details that the shown schedule was built with; none where they were not read.
    std::optional<BRKUserInfo> m_shownUserInfo;
    std::optional<OrderStatus> m_orderStatus;
    std::optional<PartnerServerConfig> m_serverConfig;
    /// Whose schedule was last built, as `signedInCustomer` gave it.
    std::optional<QString> m_shownCustomer;
    /// Of the payment step that is about to open by itself. Any tap calls that off.
    Lifetime m_continuation;
    /// While the order's earlier payment is being looked at, before a new one is offered. It stays set once what was
    /// found ends the flow: the screen that tells of the end may come a moment later.
    bool m_isCheckingPayments = false;
    /// While the look at the order's earlier payment waits for what may take long: the acquirer's answer, or the
    /// records file.
    bool m_isAskingAboutPayment = false;
    /// While the order is read again, as `rereadOrder` does.
    bool m_isRereading = false;
    /// While the order's record is read as the schedule opens, before the schedule is shown.
    bool m_isReadingStartRecord = false;
    /// What the order's record told as the schedule opened.
    enum class StartRecord {
        /// No record, or one that cannot be read, which the look tells of when a payment is offered.
        none,
        /// A payment that the acquirer opened, which is looked at as soon as the order has been read again: the
        /// schedule offers no payment before the look has said that none stands in the way.
        payment,
        /// As `payment`, whose record tells that what was sent for it, its challenge or its paying request, may still
        /// reach the acquirer: its schedule says that it is with the bank, even before anyone has signed in, until a
        /// look lets a payment go on.
        withTheBank,
        /// A payment of this machine that took the money, and whose order is settled here: its schedule says that the
        /// first part is paid, even before anyone has signed in.
        paid,
    };
    StartRecord m_startRecord = StartRecord::none;
    /// What the schedule tells of the first part from `m_startRecord`.
    [[nodiscard]] RecordedFirstPart recordedFirstPart() const;
    /// While the look runs that began as the schedule opened.
    bool m_isLookingAtOpening = false;
    /// What that look found to stand in the way, other than a payment with the bank or a paid order: told at the
    /// next tap, unless the customer signs out first.
    std::optional<UnfinishedPayment> m_foundAtOpening;
};

} // namespace parvelo
