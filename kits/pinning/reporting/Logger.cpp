/*
 * Turns the outcomes of pins updates and of pin checks into log entries and telemetry events.
 * Failures go both ways, through writeEntry and sendEvent, while successes send an event only.
 * What limits repetition is state in the Logger object, two sets of hosts and two atomic flags, so
 * a second Logger would report the same things again. The update failures write an entry at every
 * call but share one flag, so only the first of them reaches telemetry.
 */
#include "kits/pinning/reporting/Logger.h"

#include "kits/reliability/logging/BrenmarLogger.h"
#include "kits/reliability/metrics/MetricsRegistry.h"
#include "platform/core/TransportError.h"

#include <algorithm>
#include <array>
#include <utility>

namespace parvelo::pinning {

namespace {

using reliability::LogMetadata;
using reliability::LogSite;
using reliability::Log::Level;
using ErrorType = PinUpdateFailParameters::ErrorType;

constexpr char tag[] = "sslPinning";
constexpr char systemName[] = "SSLPinningKit";
constexpr char codeKey[] = "code";
constexpr char errorKey[] = "error";

constexpr std::array pinsHostUnavailableErrors{
    TransportErrorCode::resourceUnavailable,
    TransportErrorCode::cannotFindHost,
    TransportErrorCode::cannotConnectToHost,
    TransportErrorCode::timedOut,
};

// Wraps each listed code in an Error and compares it with the given one as a whole. An error equal
// to the timedOut one gives hostUnavailableError, and one that equals none of the four gives
// otherError.
ErrorType errorTypeOf(const Error& error)
{
    const auto matches = [&](TransportErrorCode code) { return error == Error(TransportError{code}); };
    const bool isUnavailable = std::ranges::any_of(pinsHostUnavailableErrors, matches);
    return isUnavailable ? ErrorType::hostUnavailableError : ErrorType::otherError;
}

// The second member of insert's result is true only if the host was not in the set yet. Test and
// insertion are one step inside `with`, because two separate steps would let two threads both find
// the host new. Names are compared as they come, so Example.org and example.org count as two
// hosts.
bool isFirstReport(Guarded<std::set<QString>>& reportedHosts, const QString& host)
{
    return reportedHosts.with([&](std::set<QString>& hosts) { return hosts.insert(host).second; });
}

void sendEvent(const QString& name, const Json& parameters)
{
    reliability::MetricsRegistry::shared()->log(reliability::BasicEvent::telemetry(name, tag, parameters));
}

// Takes the metadata by value because it adds the system's name before it passes them on.
void writeEntry(const QString& message, Level level, LogMetadata metadata, LogSite site)
{
    metadata.insert(reliability::Log::systemKey, systemName);
    reliability::BrenmarLogger::shared()->log({message}, level, tag, std::move(metadata), std::move(site));
}

} // namespace

void Logger::logPinUpdateSuccess()
{
    // exchange returns the old value, so just one caller sees false, even when several threads
    // arrive together.
    if (!m_pinUpdateSuccessSent.exchange(true)) {
        sendEvent("sslPinning.pinUpdate.success", PinUpdateSuccessParameters());
    }
}

void Logger::logPinsUpdateError(const Error& error)
{
    const LogMetadata metadata{{codeKey, "cpue"}, {errorKey, error.localizedDescription()}};
    writeEntry("certificate pins update error", Level::warning, metadata, LogSite::named("logPinsUpdateError(_:)"));
    sendPinUpdateFailEvent(errorTypeOf(error));
}

void Logger::logWrongServiceCertificate()
{
    writeEntry("certificate pins service wrong certificate", Level::error, {{codeKey, "cpswc"}},
               LogSite::named("logWrongServiceCertificate()"));
    sendPinUpdateFailEvent(ErrorType::wrongCertificateError);
}

void Logger::logUsingLocalPinsList()
{
    writeEntry("certificate pins local list", Level::warning, {{codeKey, "cpll"}},
               LogSite::named("logUsingLocalPinsList(error:)"));
    // Sends nothing if an update failure was already sent, for example by logPinsUpdateError.
    sendPinUpdateFailEvent(ErrorType::otherError);
}

void Logger::logPinCheckSuccess(const QString& host)
{
    if (isFirstReport(m_loggedValidHosts, host)) {
        sendEvent("sslPinning.pinCheck.success", PinCheckParameters());
    }
}

void Logger::logCertChainCorrupted(const QString& host, const QStringList& certificateChain)
{
    // A repeated host leaves here before the log entry too, even if its chain differs from the
    // first one.
    if (!isFirstReport(m_loggedInvalidHosts, host)) {
        return;
    }
    sendEvent("sslPinning.pinCheck.fail", PinCheckParameters());

    LogMetadata metadata{{"host", host}, {codeKey, "ccc"}};
    for (qsizetype index = 0; index < certificateChain.size(); ++index) {
        // Keys count from 1: a chain of two adds certificate1 and certificate2, an empty chain
        // adds none.
        metadata.insert("certificate" + QString::number(index + 1), certificateChain[index]);
    }
    writeEntry("certificate chain corrupted", Level::error, metadata,
               LogSite::named("logCertChainCorrupted(host:certificateChain:)"));
}

// The first type wins: a wrongCertificateError followed by a hostUnavailableError sends only the
// former.
void Logger::sendPinUpdateFailEvent(ErrorType errorType)
{
    if (!m_pinUpdateFailSent.exchange(true)) {
        sendEvent("sslPinning.pinUpdate.fail", PinUpdateFailParameters{errorType});
    }
}

} // namespace parvelo::pinning
