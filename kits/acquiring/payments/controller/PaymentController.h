#pragma once

#include "kits/acquiring/payments/controller/IPaymentController.h"
#include "kits/acquiring/payments/controller/PaymentControllerDataSource.h"
#include "kits/acquiring/payments/controller/PaymentControllerDelegate.h"
#include "kits/acquiring/payments/controller/PaymentControllerScreens.h"
#include "kits/acquiring/payments/controller/PaymentControllerUIProvider.h"
#include "kits/acquiring/payments/process/PaymentFactory.h"
#include "kits/acquiring/payments/status/IPaymentStatusUpdateService.h"
#include "kits/acquiring/payments/threeds/ThreeDSBrowser.h"
#include "platform/core/Lifetime.h"

#include <functional>
#include <memory>

namespace parvelo::acquiring {

/// Runs one payment at a time: its process, the 3-D Secure steps that the process asks for, and then the polling of
/// its state. It lives on the main queue. Releasing it cancels the running payment without a report.
class PaymentController final : public IPaymentController,
                                public PaymentProcessDelegate,
                                public IPaymentStatusUpdateServiceDelegate,
                                public std::enable_shared_from_this<PaymentController> {
public:
    struct Dependencies {
        std::unique_ptr<IPaymentFactory> paymentFactory;
        std::unique_ptr<ThreeDSBrowser> threeDSBrowser;
        std::unique_ptr<IPaymentStatusUpdateService> paymentStatusUpdateService;
        PaymentControllerScreens screens;
    };

    [[nodiscard]] static std::shared_ptr<PaymentController> make(Dependencies dependencies);
    ~PaymentController() override;

    void setUIProvider(std::weak_ptr<PaymentControllerUIProvider> uiProvider) { m_uiProvider = std::move(uiProvider); }
    void setDelegate(std::weak_ptr<PaymentControllerDelegate> delegate) { m_delegate = std::move(delegate); }
    void setDataSource(std::weak_ptr<PaymentControllerDataSource> dataSource) { m_dataSource = std::move(dataSource); }

    void performPayment(const PaymentOptions& paymentOptions, const PaymentSourceData& paymentSource) override;
    void performFinishPayment(const QString& paymentId, const PaymentSourceData& paymentSource,
                              const std::optional<CustomerOptions>& customerOptions) override;
    /// Either of the two, as the flow says, noting the payment in the journal if there is one. The caller holds the
    /// journal until it has heard the payment's end: one that has gone takes no note, and so nothing more is paid.
    void perform(const PaymentFlow& paymentFlow, const PaymentSourceData& paymentSource,
                 PaymentJournalRef journal = std::nullopt);

private:
    using Process = std::shared_ptr<PaymentProcess>;

    explicit PaymentController(Dependencies dependencies);

    void paymentProcessDidOpen(const Process& process, const QString& paymentId) override;
    void paymentProcessDidFinish(const Process& process, const GetPaymentStatePayload& state,
                                 const std::optional<QString>& cardId, const std::optional<QString>& rebillId) override;
    void paymentProcessDidFail(const Process& process, const Error& error, const std::optional<QString>& cardId,
                               const std::optional<QString>& rebillId) override;
    void paymentProcessDidCancel(const Process& process, const std::optional<QString>& cardId,
                                 const std::optional<QString>& rebillId) override;
    void paymentProcessDidLoseAnswer(const Process& process, const LostPaymentAnswer& lostAnswer,
                                     const std::optional<QString>& cardId,
                                     const std::optional<QString>& rebillId) override;
    void paymentProcessNeedsThreeDSMethod(const Process& process, const Checking3DSURLData& data,
                                          std::function<void(const ThreeDSDeviceInfo&)> completion) override;
    void paymentProcessNeedsConfirmation3DS(const Process& process, const Confirmation3DSData& data,
                                            std::function<void()> onCancel,
                                            Completion<GetPaymentStatePayload> completion) override;
    void paymentProcessNeedsConfirmation3DSACS(const Process& process, const Confirmation3DSDataACS& data,
                                               const QString& messageVersion, std::function<void()> onCancel,
                                               Completion<GetPaymentStatePayload> completion) override;
    void paymentProcessNeedsConfirmation3DS2AppBased(const Process& process, const Confirmation3DS2AppBasedData& data,
                                                     std::function<void()> onCancel,
                                                     Completion<GetPaymentStatePayload> completion) override;

    void paymentStatusDidCancel(const FullPaymentData& data) override;
    void paymentStatusDidFinish(const FullPaymentData& data) override;
    void paymentStatusDidFail(const FullPaymentData& data, const Error& error) override;

    void cancelProcess();
    void presentChallenge(const Process& process, const Result<net::HttpRequest>& request,
                          std::function<void()> onCancel, Completion<GetPaymentStatePayload> completion);
    /// Lets go of what belongs to the process, and then runs the report from a later turn of the main queue.
    void endProcess(const Process& process, std::function<void()> report);
    /// True if the customer has been offered to pay again, which takes the place of the failure's report.
    [[nodiscard]] bool startChargeRetry(const Process& process, const Error& error,
                                        const std::optional<QString>& cardId, const std::optional<QString>& rebillId);
    /// None unless it is in a window.
    [[nodiscard]] std::shared_ptr<ui::ViewController> presenter() const;

    std::unique_ptr<IPaymentFactory> m_paymentFactory;
    std::unique_ptr<ThreeDSBrowser> m_threeDSBrowser;
    std::unique_ptr<IPaymentStatusUpdateService> m_paymentStatusUpdateService;
    PaymentControllerScreens m_screens;

    std::weak_ptr<PaymentControllerUIProvider> m_uiProvider;
    std::weak_ptr<PaymentControllerDelegate> m_delegate;
    std::weak_ptr<PaymentControllerDataSource> m_dataSource;

    Process m_paymentProcess;
    /// Where the payments of the last `perform`, and the retries that the customer is offered of them, are noted.
    PaymentJournalRef m_journal;
    /// Disarms a start that still waits for the challenge screen to go.
    Lifetime m_pendingStart;
};

} // namespace parvelo::acquiring
