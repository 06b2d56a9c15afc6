#include "ParveloSDK/Services/Pinning/PinsListWarning.h"

#include "platform/core/DeveloperLog.h"
#include "platform/core/Url.h"

#include <utility>

namespace parvelo {

namespace {

using pinning::SSLHostsAndPinsListState;

constexpr char consequence[] = "until a list comes, servers are checked against \"pinning.fallbackPinsFile\" or the "
                               "system's roots only.";

QString problemOf(SSLHostsAndPinsListState state, const QUrl& pinsUrl)
{
    const QString address = absoluteString(pinsUrl);
    switch (state) {
    case SSLHostsAndPinsListState::wrongServiceCertificate:
        return QStringLiteral("the certificate of the pins service at %1 does not lead to "
                              "\"pinning.serviceRootCertificate\", so no pins list is downloaded")
            .arg(pinsUrl.host());
    case SSLHostsAndPinsListState::requestFailed:
        return QStringLiteral("the pins list could not be downloaded from \"pinning.pinsUrl\", %1").arg(address);
    case SSLHostsAndPinsListState::invalidResponse:
        return QStringLiteral("the answer of \"pinning.pinsUrl\", %1, is no list of hosts and pins").arg(address);
    case SSLHostsAndPinsListState::initial: break;
    }
    return {};
}

} // namespace

PinsListWarning::PinsListWarning(QUrl pinsUrl)
    : m_pinsUrl(std::move(pinsUrl))
{
}

void PinsListWarning::didChangeHostsAndPinsListState(pinning::IHTTPPublicKeyPinningService& /*service*/,
                                                     SSLHostsAndPinsListState state)
{
    const QString problem = problemOf(state, m_pinsUrl);
    const bool isNew = m_told.with([state](auto& told) { return told.insert(state).second; });
    if (!problem.isEmpty() && isNew) {
        qCWarning(developerLog).noquote() << "ParveloSDK settings: " + problem + "; " + consequence;
    }
}

void PinsListWarning::didChangeCertificateChainState(pinning::IHTTPPublicKeyPinningService& /*service*/,
                                                     const pinning::SSLCertificateChainCorruptedState& /*state*/)
{
}

} // namespace parvelo
