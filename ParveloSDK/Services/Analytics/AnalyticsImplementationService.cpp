#include "ParveloSDK/Services/Analytics/AnalyticsImplementationService.h"

#include "ParveloSDK/Services/Analytics/AmplitudeClient.h"

#include <utility>

namespace parvelo {

namespace {

/// What the reports expect until the backend has assigned an id.
constexpr char missingOrderId[] = "nil";

} // namespace

AnalyticsImplementationService::AnalyticsImplementationService(const std::optional<AnalyticsSettings>& settings,
                                                               const ParveloPaymentConfiguration& partnerConfig,
                                                               std::shared_ptr<IBRKOrderIdHolder> brkOrderIdHolder,
                                                               std::shared_ptr<ISDKVersionService> sdkVersionService)
    : m_amplitude(settings ? AmplitudeClient::instance(*settings) : nullptr)
    , m_partnerId(partnerConfig.partner.id)
    , m_orderId(partnerConfig.order.id)
    , m_brkOrderIdHolder(std::move(brkOrderIdHolder))
    , m_sdkVersionService(std::move(sdkVersionService))
{
}

void AnalyticsImplementationService::logEvent(const QString& name, const Json::Object& parameters)
{
    if (m_amplitude) {
        m_amplitude->logEvent(name, commonParameters().setAll(parameters));
    }
}

void AnalyticsImplementationService::setUserId(const std::optional<QString>& userId)
{
    if (m_amplitude) {
        m_amplitude->setUserId(userId);
    }
}

void AnalyticsImplementationService::setDeviceId(const QString& deviceId)
{
    if (m_amplitude) {
        m_amplitude->setDeviceId(deviceId);
    }
}

Json::Object AnalyticsImplementationService::commonParameters() const
{
    return {
        {"partnerId", m_partnerId},
        {"sdkVersion", m_sdkVersionService->sdkVersion()},
        {"order_Id", m_orderId},
        {"order_Id_BRK", m_brkOrderIdHolder->brkOrderId().value_or(missingOrderId)},
    };
}

} // namespace parvelo
