#pragma once

#include "kits/acquiring/ui/configuration/AcquiringViewConfiguration.h"
#include "kits/acquiring/ui/polling/PaymentPollingContent.h"
#include "kits/acquiring/ui/polling/PaymentPollingView.h"
#include "kits/acquiring/ui/polling/PaymentStatePoller.h"
#include "kits/acquiring/ui/presentation/CustomViewLoadable.h"
#include "kits/acquiring/ui/presentation/pullable/LoadingViewController.h"
#include "platform/core/Subscription.h"

#include <memory>
#include <optional>

namespace parvelo::acquiring {

/// The content of a bottom sheet that finishes a payment made in another application: once the customer is back, it
/// polls the payment's state.
///
/// It completes once. Success means "an answer that is not pending", not "paid": read its `status`, which is
/// `cancelled` when the sheet was closed. Taking the sheet away after a result is up to the owner.
class PaymentPollingViewController final
    : public CustomViewLoadable<PaymentPollingView, PullableContainerScrollableContent> {
public:
    PaymentPollingViewController(std::shared_ptr<PaymentPollingContent> contentViewController,
                                 std::shared_ptr<KorvoUIPaymentService> paymentService,
                                 const AcquiringViewConfiguration& configuration,
                                 parvelo::Completion<PaymentStatusResponse> completion);

    /// Starts a round of polling, if the customer has been sent to pay.
    void handleActiveState();

    [[nodiscard]] int contentHeight() override;
    [[nodiscard]] ui::ScrollView* scrollView() override;
    void pullableContainerWillCloseByUserInteraction() override;
    void pullableContainerDidCloseByUserInteraction() override;

private:
    void loadView() override;
    void viewDidLoad() override;

    void connectContent();
    void observeSurroundings();
    void setLoading(bool isLoading);
    void reportHeightChange();
    void showAlert(const QString& title, const std::optional<QString>& description, const Error& error);
    void cancel();
    void finish(const Result<PaymentStatusResponse>& result);

    std::shared_ptr<PaymentPollingContent> m_content;
    std::shared_ptr<LoadingViewController> m_loading = std::make_shared<LoadingViewController>();
    std::weak_ptr<AcquiringAlertViewProtocol> m_alertViewHelper;
    parvelo::Completion<PaymentStatusResponse> m_completion;
    /// None once the result has been reported.
    std::unique_ptr<PaymentStatePoller> m_poller;
    std::optional<PaymentStatusResponse> m_paymentStatusResponse;
    bool m_isLoading = false;
    bool m_didStartPayment = false;
    Subscription m_activation;
    Subscription m_dismissal;
};

} // namespace parvelo::acquiring
