#pragma once

#include "ParveloSDK/Model/ParveloPaymentConfiguration.h"
#include "ParveloSDK/Services/Logging/ILoggingService.h"
#include "ParveloSDK/Services/Orders/IBRKOrderIdHolder.h"
#include "ParveloSDK/Services/Session/ISDKVersionService.h"
#include "platform/core/json/Json.h"

#include <QString>

#include <memory>
#include <source_location>

namespace parvelo {

/// Hands entries to the shared logger. The partner, the SDK's version and both order ids win over an event's own keys.
class LoggingService final : public ILoggingService {
public:
    LoggingService(const ParveloPaymentConfiguration& globalConfig, std::shared_ptr<IBRKOrderIdHolder> brkOrderIdHolder,
                   std::shared_ptr<ISDKVersionService> sdkVersionService);

    void log(const SDKEvent& event, LogSite site = std::source_location::current()) override;
    void logError(const ParveloChainableError& error, LogSite site = std::source_location::current()) override;

private:
    [[nodiscard]] Json::Object identity() const;

    const QString m_partnerId;
    const QString m_orderId;
    const std::shared_ptr<IBRKOrderIdHolder> m_brkOrderIdHolder;
    const std::shared_ptr<ISDKVersionService> m_sdkVersionService;
};

} // namespace parvelo
