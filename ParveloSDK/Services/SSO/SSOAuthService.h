#pragma once

#include "ParveloSDK/Services/Logging/ILoggingService.h"
#include "ParveloSDK/Services/SSO/ISSOAuthService.h"
#include "ParveloSDK/Services/SSO/ISSOErrorSemanticsResolver.h"
#include "platform/core/Guarded.h"
#include "platform/core/dispatch/Timer.h"

#include <memory>
#include <optional>

namespace parvelo {

/// Must be owned by a `std::shared_ptr`. After every third refusal it spares the server for a while
/// and answers renewals with that refusal itself.
class SSOAuthService final : public ISSOAuthService, public std::enable_shared_from_this<SSOAuthService> {
public:
    SSOAuthService(std::shared_ptr<ISSONetworkingService> ssoNetworkingService,
                   std::shared_ptr<ISSOCredentialStorage> ssoCredentialsStorage,
                   std::shared_ptr<ISSOErrorSemanticsResolver> ssoErrorSemanticsResolver,
                   std::shared_ptr<ILoggingService> loggingService);

    [[nodiscard]] std::shared_ptr<ISSOCredentialStorage> ssoCredentialsStorage() const override;
    [[nodiscard]] std::shared_ptr<ISSONetworkingService> ssoNetworkingService() const override;

    void obtainAuthCredentials(const ObtainAuthCredentialsParams& params,
                               Completion<AuthCredentials, SSONetworkingServiceError> completion) override;
    void refreshAuthCredentials(Completion<AuthCredentials, SSOAuthServiceError> completion) override;
    void clear() override;
    void resetCredentialsOnFirstLaunch() override;

private:
    [[nodiscard]] SSOAuthServiceError renewalError(const SSONetworkingServiceError& error);
    void countBackendError(const SSONetworkingServiceError& error);

    std::shared_ptr<ISSONetworkingService> m_ssoNetworkingService;
    std::shared_ptr<ISSOCredentialStorage> m_ssoCredentialsStorage;
    std::shared_ptr<ISSOErrorSemanticsResolver> m_ssoErrorSemanticsResolver;
    std::shared_ptr<ILoggingService> m_loggingService;
    Guarded<std::optional<Error>> m_cachedBackendError;
    /// Main queue only.
    int m_backendErrorsCounter = 0;
    Timer m_cachedErrorExpiry;
};

} // namespace parvelo
