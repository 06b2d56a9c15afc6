#pragma once

#include "ParveloSDK/Model/ParveloPaymentConfiguration.h"
#include "ParveloSDK/Model/Settings/ServiceSettings.h"
#include "ParveloSDK/Services/Orders/IBRKOrderIdHolder.h"
#include "ParveloSDK/Services/Session/ISDKVersionService.h"
#include "ParveloSDK/Telemetry/IAnalyticsBackend.h"

#include <memory>
#include <optional>

namespace parvelo {

class AmplitudeClient;

/// Adds the partner, the SDK's version and both order ids to every event and hands it to the analytics client.
/// Without settings analytics is off, and calls do nothing.
class AnalyticsImplementationService final : public IAnalyticsBackend {
public:
    AnalyticsImplementationService(const std::optional<AnalyticsSettings>& settings,
                                   const ParveloPaymentConfiguration& partnerConfig,
                                   std::shared_ptr<IBRKOrderIdHolder> brkOrderIdHolder,
                                   std::shared_ptr<ISDKVersionService> sdkVersionService);

    /// The event's own parameters win over the common ones.
    void logEvent(const QString& name, const Json::Object& parameters) override;
    void setUserId(const std::optional<QString>& userId) override;
    void setDeviceId(const QString& deviceId) override;

private:
    [[nodiscard]] Json::Object commonParameters() const;

    const std::shared_ptr<AmplitudeClient> m_amplitude;
    const QString m_partnerId;
    const QString m_orderId;
    const std::shared_ptr<IBRKOrderIdHolder> m_brkOrderIdHolder;
    const std::shared_ptr<ISDKVersionService> m_sdkVersionService;
};

} // namespace parvelo
