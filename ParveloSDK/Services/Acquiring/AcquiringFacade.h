#pragma once

#include "ParveloSDK/Model/ParveloSettings.h"
#include "ParveloSDK/Services/Acquiring/IAcquiringFacade.h"
#include "kits/acquiring/api/configuration/AcquiringSdkConfiguration.h"
#include "kits/acquiring/api/trust/IAcquiringAuthChallengeService.h"
#include "kits/acquiring/payments/controller/PaymentControllerDelegate.h"
#include "platform/core/Result.h"

#include <memory>
#include <optional>

namespace parvelo::acquiring {
class PaymentController;
}

namespace parvelo {

/// Builds the acquiring kit anew for each payment, from the order's terminal, and translates the kit's outcome.
/// Always made with `std::make_shared`. Each request to the acquirer may take `requestsTimeout` in all, and the
/// polling of a payment's state ends within two minutes however long its requests take.
class AcquiringFacade final : public IAcquiringFacade,
                              public acquiring::PaymentControllerDelegate,
                              public std::enable_shared_from_this<AcquiringFacade> {
public:
    AcquiringFacade(acquiring::AcquiringSdkEnvironment environment,
                    std::shared_ptr<acquiring::IAcquiringAuthChallengeService> acquiringAuthChallengeService,
                    QString directoryServerCertificatesFolder = {},
                    Seconds requestsTimeout = ParveloSettings().requestTimeout);

    [[nodiscard]] std::shared_ptr<AcquiringFacadeDelegate> delegate() const override { return m_delegate.lock(); }
    void setDelegate(std::weak_ptr<AcquiringFacadeDelegate> delegate) override { m_delegate = std::move(delegate); }

    /// An unusable key, or an amount that is not positive, fails within the call and sends nothing.
    void payment(std::weak_ptr<acquiring::PaymentControllerUIProvider> uiProvider, const QString& terminalKey,
                 const QString& publicKey, const acquiring::PaymentSourceData& paymentSource,
                 const acquiring::PaymentFlow& paymentFlow, acquiring::PaymentJournalRef journal) override;
    void paymentState(const QString& terminalKey, const QString& publicKey, const QString& paymentId,
                      PaymentStateCompletion completion) override;

private:
    void paymentControllerDidOpen(acquiring::IPaymentController& controller, const acquiring::PaymentProcess& process,
                                  const QString& paymentId) override;
    void paymentControllerDidFinish(acquiring::IPaymentController& controller, const acquiring::PaymentProcess& process,
                                    const acquiring::GetPaymentStatePayload& state,
                                    const std::optional<QString>& cardId,
                                    const std::optional<QString>& rebillId) override;
    void paymentControllerDidCancel(acquiring::IPaymentController& controller, const acquiring::PaymentProcess& process,
                                    const std::optional<QString>& cardId,
                                    const std::optional<QString>& rebillId) override;
    void paymentControllerDidFail(acquiring::IPaymentController& controller, const Error& error,
                                  const std::optional<QString>& cardId,
                                  const std::optional<QString>& rebillId) override;
    void paymentControllerDidLeaveUnsettled(acquiring::IPaymentController& controller,
                                            const acquiring::GetPaymentStatePayload& lastState,
                                            const Error& error) override;

    [[nodiscard]] acquiring::AcquiringSdkConfiguration
    configuration(acquiring::AcquiringSdkCredential credential) const;
    [[nodiscard]] Result<std::shared_ptr<acquiring::PaymentController>>
    makePaymentController(acquiring::AcquiringSdkCredential credential) const;
    void reportFailure(const Error& error) const;

    std::weak_ptr<AcquiringFacadeDelegate> m_delegate;
    acquiring::AcquiringSdkEnvironment m_environment;
    std::shared_ptr<acquiring::PaymentController> m_paymentController;
    /// The acquirer's id of the payment under way, once Init has opened it: a failure may not carry it.
    std::optional<QString> m_openedPaymentId;
    std::shared_ptr<acquiring::IAcquiringAuthChallengeService> m_acquiringAuthChallengeService;
    QString m_directoryServerCertificatesFolder;
    Seconds m_requestsTimeout;
};

} // namespace parvelo
