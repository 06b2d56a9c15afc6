#pragma once

#include "kits/acquiring/api/terminal/IAcquiringTerminalService.h"
#include "kits/acquiring/api/trust/IAcquiringAuthChallengeService.h"
#include "platform/core/time/Seconds.h"

#include <QString>
#include <QUrl>

#include <memory>

namespace parvelo::acquiring {

class AcquiringSdk;

/// What the kit's screens and payment controllers need beyond the core's configuration.
struct UISDKConfiguration {
    static constexpr int defaultPaymentStatusRetriesCount = 10;
    static constexpr Seconds defaultPaymentStatusPollingTime{120};

    /// Without one, the default service decides.
    std::shared_ptr<IWebViewAuthChallengeService> webViewAuthChallengeService{};
    /// How many times the state of one payment may be asked for.
    int paymentStatusRetriesCount = defaultPaymentStatusRetriesCount;
    /// How long the polling of one payment's state may take, its last request included: each request may take only
    /// what is left of it.
    Seconds paymentStatusPollingTime = defaultPaymentStatusPollingTime;
    /// The SBP operator's web site, which lists the banks that take part.
    QUrl sbpOperatorURL{};
    /// Where the customer can get the pay app.
    QUrl brenmarBankAppStoreURL{};
    /// Tells which ways to pay the terminal offers besides cards, such as Yandex Pay. The acquiring API documents no
    /// call for it, so a deployment may bring its own; without one, the core asks.
    std::shared_ptr<IAcquiringTerminalService> terminalService{};

    /// Where the deployment keeps the directory servers' certificates. May be empty.
    QString directoryServerCertificatesFolder{};

    /// The configured service, or a default one that trusts what the core's own default does.
    [[nodiscard]] std::shared_ptr<IWebViewAuthChallengeService>
    makeWebViewAuthChallengeService(const AcquiringSdk& coreSDK) const;
};

} // namespace parvelo::acquiring
