/*
 * Turns product errors into events and passes all events to the shared logger, with the purchase's
 * identity merged into their metadata. logError() is a thin step before log(), so both kinds of
 * entry get the same identity and take the same path.
 */
#include "ParveloSDK/Services/Logging/LoggingService.h"

#include "ParveloSDK/Services/Errors/IBrenmarLoggerFriendlyError.h"
#include "ParveloSDK/Telemetry/SDKEvents.h"
#include "ParveloSDK/Telemetry/SDKLogTag.h"
#include "kits/reliability/logging/BrenmarLogger.h"

#include <optional>
#include <utility>

namespace parvelo {

namespace {

SDKEvent errorEvent(const ParveloChainableError& error)
{
    // The outer error's own reason is the fallback, used when no link is logger-friendly or the
    // friendly one has no message. Without a friendly link, the tag stays "other" and the
    // parameters stay empty.
    QString message = error.failureReason().value_or(QString());
    QString tag = SDKLogTag::other;
    Json::Object parameters;
    if (const IBrenmarLoggerFriendlyError* friendlyError = firstLoggerFriendlyError(error)) {
        message = friendlyError->logMessage().value_or(message);
        tag = friendlyError->logTag();
        parameters = friendlyError->logMetadata();
    }
    return SDKEvents::makeEntry(message, reliability::Log::Level::error, tag, std::nullopt, std::nullopt, parameters);
}

} // namespace

LoggingService::LoggingService(const ParveloPaymentConfiguration& globalConfig,
                               std::shared_ptr<IBRKOrderIdHolder> brkOrderIdHolder,
                               std::shared_ptr<ISDKVersionService> sdkVersionService)
    : m_partnerId(globalConfig.partner.id)
    , m_orderId(globalConfig.order.id)
    , m_brkOrderIdHolder(std::move(brkOrderIdHolder))
    , m_sdkVersionService(std::move(sdkVersionService))
{
}

void LoggingService::log(const SDKEvent& event, LogSite site)
{
    // Works on a copy, as the event is const. Identity is merged last, so an event's own "orderId"
    // would be replaced by the purchase's.
    const Json metadata = Json::Object(event.metadata).setAll(identity());
    const auto& logger = reliability::BrenmarLogger::shared();
    logger->log({event.message}, event.level, event.tag, metadata.toVariant().toMap(), std::move(site));
}

void LoggingService::logError(const ParveloChainableError& error, LogSite site)
{
    // The site must be passed on. Left out, the default argument would be evaluated here, and
    // every logged error would point to this line instead of the caller.
    log(errorEvent(error), std::move(site));
}

Json::Object LoggingService::identity() const
{
    // The version and the BRK order id are asked for at each entry, so an id that the holder
    // receives later appears from then on. The partner and order ids are copies taken at
    // construction.
    return {
        {"partnerId", m_partnerId},
        {"sdkVersion", m_sdkVersionService->sdkVersion()},
        {"orderId", m_orderId},
        {"orderIdBRK", m_brkOrderIdHolder->brkOrderId()},
    };
}

} // namespace parvelo
