#include "ParveloSDK/Services/Pinning/PinsListWarning.h"

#include "platform/core/DeveloperLog.h"
#include "platform/core/Url.h"
#include "platform/store/UserDefaults.h"

#include <utility>

namespace parvelo {

namespace {

using pinning::HostsAndPinsSource;
using pinning::SSLHostsAndPinsListState;

constexpr char consequence[] = "until a list comes, servers are checked against \"pinning.fallbackPinsFile\" or the "
                               "system's roots only.";

QString problemOf(SSLHostsAndPinsListState state, const QUrl& pinsUrl)
{
    switch (state) {
    case SSLHostsAndPinsListState::wrongServiceCertificate:
        return QStringLiteral("ParveloSDK settings: the certificate of the pins service at %1 does not lead to "
                              "\"pinning.serviceRootCertificate\", so no pins list is downloaded; %2")
            .arg(pinsUrl.host(), consequence);
    case SSLHostsAndPinsListState::requestFailed:
        return QStringLiteral("ParveloSDK settings: the pins list could not be downloaded from \"pinning.pinsUrl\", "
                              "%1; %2")
            .arg(absoluteString(pinsUrl), consequence);
    // Told with its reason, as a refused list.
    case SSLHostsAndPinsListState::invalidResponse:
    case SSLHostsAndPinsListState::initial: break;
    }
    return {};
}

QString refusalLine(const pinning::RefusedHostsAndPins& refusal, const PinningSettings& settings)
{
    switch (refusal.source) {
    case HostsAndPinsSource::download:
        return QStringLiteral("ParveloSDK settings: the answer of \"pinning.pinsUrl\", %1, is no list of hosts and "
                              "pins that can be used: %2 So %3")
            .arg(absoluteString(settings.pinsUrl), refusal.problem, consequence);
    case HostsAndPinsSource::storedCopy:
        return QStringLiteral("ParveloSDK: the copy of the last downloaded pins list, in the defaults file %1, is not "
                              "used: %2 So %3")
            .arg(store::UserDefaults::standard()->filePath(), refusal.problem, consequence);
    case HostsAndPinsSource::fallbackFile:
        return QStringLiteral("ParveloSDK settings: \"pinning.fallbackPinsFile\", %1, is not used: %2 So until a list "
                              "comes, servers are checked against the system's roots only.")
            .arg(settings.fallbackPinsFile.value_or(QString()), refusal.problem);
    }
    return {};
}

/// The list as the developer finds it: the setting or the file, and where it is.
QString nameOf(HostsAndPinsSource source, const PinningSettings& settings)
{
    switch (source) {
    case HostsAndPinsSource::download:
        return QStringLiteral("ParveloSDK settings: the pins list of \"pinning.pinsUrl\", %1,")
            .arg(absoluteString(settings.pinsUrl));
    // The download that is put into force is the one that has been kept.
    case HostsAndPinsSource::storedCopy:
        return QStringLiteral("ParveloSDK settings: the pins list downloaded from \"pinning.pinsUrl\", %1, and kept in "
                              "the defaults file %2,")
            .arg(absoluteString(settings.pinsUrl), store::UserDefaults::standard()->filePath());
    case HostsAndPinsSource::fallbackFile:
        return QStringLiteral("ParveloSDK settings: \"pinning.fallbackPinsFile\", %1,")
            .arg(settings.fallbackPinsFile.value_or(QString()));
    }
    return {};
}

QString quoted(const QStringList& texts)
{
    return texts.isEmpty() ? QStringLiteral("none that leads to a system root") : u'"' + texts.join("\", \"") + u'"';
}

QString unfitLine(const pinning::UnfitHostsAndPins& unfit, const PinningSettings& settings)
{
    const QString consequence = unfit.isInForce
                                    ? QStringLiteral("so that server is refused")
                                    : QStringLiteral("so that server would be refused whenever the file "
                                                     "stands in, while no downloaded pins list can be used");
    return QStringLiteral("%1 gives the host %2 the pins %3, and none of them is of a key of its server's "
                          "certificates (%4), %5.")
        .arg(nameOf(unfit.source, settings), unfit.host, quoted(unfit.pins), quoted(unfit.keys), consequence);
}

} // namespace

PinsListWarning::PinsListWarning(PinningSettings settings)
    : m_settings(std::move(settings))
{
}

void PinsListWarning::didChangeHostsAndPinsListState(pinning::IHTTPPublicKeyPinningService& /*service*/,
                                                     SSLHostsAndPinsListState state)
{
    tellOnce(problemOf(state, m_settings.pinsUrl));
}

void PinsListWarning::didChangeCertificateChainState(pinning::IHTTPPublicKeyPinningService& /*service*/,
                                                     const pinning::SSLCertificateChainCorruptedState& /*state*/)
{
}

void PinsListWarning::didRefuseHostsAndPinsList(pinning::IHTTPPublicKeyPinningService& /*service*/,
                                                const pinning::RefusedHostsAndPins& refusal)
{
    // The kept copy is an earlier download: a fault that both have, such as a setting whose host no list names, is one.
    if (refusal.source != HostsAndPinsSource::fallbackFile) {
        const bool isNew = m_toldDownloadProblems.with([&](auto& told) { return told.insert(refusal.problem).second; });
        if (!isNew) {
            return;
        }
    }
    tellOnce(refusalLine(refusal, m_settings));
}

void PinsListWarning::didFindUnfitHostsAndPins(pinning::IHTTPPublicKeyPinningService& /*service*/,
                                               const pinning::UnfitHostsAndPins& unfit)
{
    if (!unfit.isInForce && m_hasToldUnfitFallback.exchange(true)) {
        return;
    }
    tellOnce(unfitLine(unfit, m_settings));
}

void PinsListWarning::tellOnce(const QString& line)
{
    const bool isNew = m_told.with([&](auto& told) { return told.insert(line).second; });
    if (!line.isEmpty() && isNew) {
        qCWarning(developerLog).noquote() << line;
    }
}

} // namespace parvelo
