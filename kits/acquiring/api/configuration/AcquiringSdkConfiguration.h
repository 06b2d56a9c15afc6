#pragma once

#include "kits/acquiring/api/configuration/AcquiringSdkEnvironment.h"
#include "kits/acquiring/api/configuration/AcquiringSdkLanguage.h"
#include "kits/acquiring/api/configuration/LoggerDelegate.h"
#include "kits/acquiring/api/request/ITokenProvider.h"
#include "kits/acquiring/api/trust/IAcquiringAuthChallengeService.h"
#include "platform/core/time/Seconds.h"

#include <QString>
#include <QStringList>
#include <QUrl>

#include <memory>
#include <optional>

namespace parvelo::acquiring {

struct AcquiringSdkCredential {
    QString terminalKey;
    /// The terminal's RSA public key, as Base64 without line breaks.
    QString publicKey;
};

/// What the acquiring kit must know about the terminal and its surroundings.
struct AcquiringSdkConfiguration {
    AcquiringSdkCredential credential;
    AcquiringSdkEnvironment serverEnvironment;
    /// How long one call may take in all.
    Seconds requestsTimeoutInterval{40};
    Seconds brenmarPayStatusCacheLifeTime{300};
    std::shared_ptr<ITokenProvider> tokenProvider{};
    /// Without one, the default service decides.
    std::shared_ptr<IURLSessionAuthChallengeService> urlSessionAuthChallengeService{};
    /// Certificates, in PEM, that the default services of the session and the web views trust beside the system's
    /// roots. One that does not parse gives no core.
    QStringList trustedRootCertificates{};
    /// The root of the SBP operator's QR service. Without it the bank list cannot be loaded.
    QUrl sbpMembersBaseURL{};
    std::optional<AcquiringSdkLanguage> language{};
    std::shared_ptr<LoggerDelegate> logger{};
    bool fpsEnabled = false;
    bool showErrorAlert = true;

    /// The configuration host of the server environment's kind.
    [[nodiscard]] ConfigSdkEnvironment configEnvironment() const { return serverEnvironment.configEnvironment(); }
};

} // namespace parvelo::acquiring
