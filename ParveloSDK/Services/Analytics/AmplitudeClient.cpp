#include "ParveloSDK/Services/Analytics/AmplitudeClient.h"

#include "platform/core/Guarded.h"
#include "platform/core/device/Device.h"
#include "platform/core/device/HostApplication.h"
#include "platform/core/encoding/Uuid.h"
#include "platform/core/time/Clock.h"

#include <cstddef>
#include <utility>

namespace parvelo {

namespace {

constexpr char queueLabel[] = "com.parvelo.sdk.analytics";
constexpr std::size_t maxPendingEvents = 500;
constexpr int maxAttempts = 5;
constexpr Seconds retryDelayStep{10};
constexpr int tooManyRequestsStatus = 429;
constexpr int firstServerErrorStatus = 500;

bool isWorthRetrying(const Result<net::HttpResponse>& response)
{
    return !response || response->statusCode == tooManyRequestsStatus || response->statusCode >= firstServerErrorStatus;
}

net::HttpRequest batchRequest(const AnalyticsSettings& settings, Json::Array events)
{
    // By default the service ignores ids shorter than five characters.
    const Json::Object options{{"min_id_length", 1}};
    const Json body = Json::Object{{"api_key", settings.apiKey}, {"events", std::move(events)}, {"options", options}};
    return {
        .url = settings.url,
        .method = "POST",
        .headers = {{"Content-Type", "application/json"}},
        .body = body.serialize(),
    };
}

} // namespace

std::shared_ptr<AmplitudeClient> AmplitudeClient::instance(const AnalyticsSettings& settings)
{
    static Guarded<std::shared_ptr<AmplitudeClient>> current;
    return current.with([&](std::shared_ptr<AmplitudeClient>& client) {
        if (!client || client->m_settings.url != settings.url || client->m_settings.apiKey != settings.apiKey) {
            client = std::make_shared<AmplitudeClient>(settings);
        }
        return client;
    });
}

AmplitudeClient::AmplitudeClient(AnalyticsSettings settings)
    : m_settings(std::move(settings))
    , m_queue(DispatchQueue::serial(queueLabel))
    , m_deviceId(makeUuidString())
{
}

void AmplitudeClient::logEvent(const QString& name, const Json::Object& properties)
{
    m_queue.async([self = shared_from_this(), name, properties, time = Clock::current()->now()] {
        self->enqueue(self->makeEvent(name, properties, time));
    });
}

void AmplitudeClient::setUserId(const std::optional<QString>& userId)
{
    m_queue.async([self = shared_from_this(), userId] { self->m_userId = userId; });
}

void AmplitudeClient::setDeviceId(const QString& deviceId)
{
    m_queue.async([self = shared_from_this(), deviceId] { self->m_deviceId = deviceId; });
}

Json AmplitudeClient::makeEvent(const QString& name, const Json::Object& properties, const QDateTime& time) const
{
    Json::Object event{
        {"event_type", name},
        {"event_properties", properties},
        {"time", time.toMSecsSinceEpoch()},
        {"device_id", m_deviceId},
        // Lets the service count an event once when its batch is sent again.
        {"insert_id", makeUuidString()},
        {"os_name", Device::current()->systemName()},
        {"os_version", Device::current()->systemVersion()},
    };
    event.setIfPresent("user_id", m_userId);
    event.setIfPresent("app_version", HostApplication::current()->version());
    return event;
}

void AmplitudeClient::enqueue(Json event)
{
    if (m_pendingEvents.size() == maxPendingEvents) {
        m_pendingEvents.erase(m_pendingEvents.begin());
    }
    m_pendingEvents.push_back(std::move(event));
    if (!m_isUploading) {
        uploadNextBatch();
    }
}

void AmplitudeClient::uploadNextBatch()
{
    m_isUploading = !m_pendingEvents.empty();
    if (m_isUploading) {
        upload(batchRequest(m_settings, std::exchange(m_pendingEvents, {})), 1);
    }
}

void AmplitudeClient::upload(const net::HttpRequest& request, int attempt)
{
    m_session.send(request, [self = shared_from_this(), request, attempt](const Result<net::HttpResponse>& response) {
        self->m_queue.async([self, response, request, attempt] { self->handleOutcome(response, request, attempt); });
    });
}

void AmplitudeClient::handleOutcome(const Result<net::HttpResponse>& response, const net::HttpRequest& request,
                                    int attempt)
{
    if (attempt == maxAttempts || !isWorthRetrying(response)) {
        uploadNextBatch();
        return;
    }
    m_queue.asyncAfter(attempt * retryDelayStep,
                       [self = shared_from_this(), request, attempt] { self->upload(request, attempt + 1); });
}

} // namespace parvelo
