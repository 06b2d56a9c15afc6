#include "ParveloSDK/Services/SSO/SSOAuthService.h"

#include "ParveloSDK/Telemetry/SDKEvents.h"
#include "platform/core/Lifetime.h"
#include "platform/store/Directories.h"
#include "platform/store/Files.h"

#include <QDir>
#include <QFileInfo>
#include <chrono>

namespace parvelo {

namespace {

using Code = SSOAuthServiceErrorCode;
using TokenResult = ISSONetworkingService::TokenResult;

constexpr int backendErrorsLimit = 3;
constexpr std::chrono::seconds cachedErrorLifetime{180};
constexpr char installationMarker[] = "ParveloSDK.installed";

} // namespace

SSOAuthService::SSOAuthService(std::shared_ptr<ISSONetworkingService> ssoNetworkingService,
                               std::shared_ptr<ISSOCredentialStorage> ssoCredentialsStorage,
                               std::shared_ptr<ISSOErrorSemanticsResolver> ssoErrorSemanticsResolver,
                               std::shared_ptr<ILoggingService> loggingService)
    : m_ssoNetworkingService(std::move(ssoNetworkingService))
    , m_ssoCredentialsStorage(std::move(ssoCredentialsStorage))
    , m_ssoErrorSemanticsResolver(std::move(ssoErrorSemanticsResolver))
    , m_loggingService(std::move(loggingService))
{
}

std::shared_ptr<ISSOCredentialStorage> SSOAuthService::ssoCredentialsStorage() const
{
    return m_ssoCredentialsStorage;
}

std::shared_ptr<ISSONetworkingService> SSOAuthService::ssoNetworkingService() const
{
    return m_ssoNetworkingService;
}

void SSOAuthService::obtainAuthCredentials(const ObtainAuthCredentialsParams& params,
                                           Completion<AuthCredentials, SSONetworkingServiceError> completion)
{
    // A logout while the code is on its way wins over its answer, which the purchase may still use.
    auto answer = [weakSelf = weak_from_this(), forgettings = m_ssoCredentialsStorage->forgettings(),
                   phoneNumber = params.phoneNumber, completion](const TokenResult& tokens) {
        if (!tokens) {
            completion(std::unexpected(tokens.error()));
            return;
        }
        if (const auto self = weakSelf.lock()) {
            (void)self->m_ssoCredentialsStorage->storeSignIn(*tokens, phoneNumber, forgettings);
        }
        completion(AuthCredentials{*tokens});
    };
    m_ssoNetworkingService->tokenByCode(params.code, params.codeVerifier, params.cookies, std::move(answer));
}

void SSOAuthService::refreshAuthCredentials(Completion<AuthCredentials, SSOAuthServiceError> completion)
{
    const auto refreshToken = m_ssoCredentialsStorage->credentials();
    if (!refreshToken) {
        completion(std::unexpected(SSOAuthServiceError(Code::noRefreshToken)));
        return;
    }
    if (const auto cachedError = m_cachedBackendError.get()) {
        completion(std::unexpected(SSOAuthServiceError(Code::backendError, cachedError)));
        return;
    }

    const auto answer = ifAlive(weak_from_this(), [this, completion](const TokenResult& tokens) {
        if (!tokens) {
            completion(std::unexpected(renewalError(tokens.error())));
            return;
        }
        m_loggingService->log(SDKEvents::tokenRefreshed(), LogSite::named("refreshAuthCredentials(_:)"));
        completion(AuthCredentials{*tokens});
    });
    // The server has spent the old token, so the new one is stored even if the flow has ended.
    auto storeAndAnswer = [storage = m_ssoCredentialsStorage, forgettings = m_ssoCredentialsStorage->forgettings(),
                           refreshToken, answer](const TokenResult& tokens) {
        if (tokens) {
            storage->storeRenewal(*refreshToken, *tokens, forgettings);
        }
        answer(tokens);
    };
    m_ssoNetworkingService->tokenByRefreshToken(*refreshToken, std::move(storeAndAnswer));
}

void SSOAuthService::clear()
{
    m_ssoCredentialsStorage->clear();
}

void SSOAuthService::resetCredentialsOnFirstLaunch()
{
    const QString folder = store::applicationSupportDirectory();
    const QString marker = QDir(folder).filePath(installationMarker);
    if (!store::createDirectory(folder) || QFileInfo::exists(marker)) {
        return;
    }
    clear();
    // Without the marker the next launch merely clears again.
    static_cast<void>(store::writeFileAtomically(marker, {}));
}

SSOAuthServiceError SSOAuthService::renewalError(const SSONetworkingServiceError& error)
{
    const auto refusal = error.ssoError();
    if (!refusal) {
        return SSOAuthServiceError(Code::unknown, error);
    }
    if (m_ssoErrorSemanticsResolver->isLogoutNeeded(*refusal)) {
        return SSOAuthServiceError(Code::logoutNeeded, error);
    }
    countBackendError(error);
    return SSOAuthServiceError(Code::backendError, error);
}

void SSOAuthService::countBackendError(const SSONetworkingServiceError& error)
{
    if (++m_backendErrorsCounter < backendErrorsLimit) {
        return;
    }
    m_backendErrorsCounter = 0;
    m_cachedBackendError.set(error);
    const auto forgetError = ifAlive(weak_from_this(), [this] { m_cachedBackendError.set(std::nullopt); });
    m_cachedErrorExpiry.startOnce(cachedErrorLifetime, forgetError);
}

} // namespace parvelo
