#pragma once

#include "ParveloSDK/Model/Settings/ServiceSettings.h"
#include "platform/core/Result.h"
#include "platform/core/dispatch/DispatchQueue.h"
#include "platform/core/json/Json.h"
#include "platform/net/HttpSession.h"

#include <QDateTime>
#include <QString>

#include <memory>
#include <optional>

namespace parvelo {

/// Posts events to the analytics service, in order and off the caller's thread. Events that come while a batch is under
/// way form the next one. A batch that the service cannot take now is tried a few more times; one that it refuses is
/// dropped. Nothing is kept on disk. Usable from any thread; own it through a `shared_ptr`.
class AmplitudeClient : public std::enable_shared_from_this<AmplitudeClient> {
public:
    /// The process's client, which keeps the ids from one purchase to the next. Other settings replace it.
    [[nodiscard]] static std::shared_ptr<AmplitudeClient> instance(const AnalyticsSettings& settings);

    explicit AmplitudeClient(AnalyticsSettings settings);

    void logEvent(const QString& name, const Json::Object& properties);
    // The ids apply to the events logged afterwards.
    void setUserId(const std::optional<QString>& userId);
    void setDeviceId(const QString& deviceId);

private:
    [[nodiscard]] Json makeEvent(const QString& name, const Json::Object& properties, const QDateTime& time) const;
    void enqueue(Json event);
    void uploadNextBatch();
    void upload(const net::HttpRequest& request, int attempt);
    void handleOutcome(const Result<net::HttpResponse>& response, const net::HttpRequest& request, int attempt);

    const AnalyticsSettings m_settings;
    const DispatchQueue m_queue;
    net::HttpSession m_session{net::HttpSessionConfiguration::ephemeral()};

    // Touched on the queue only.
    std::optional<QString> m_userId;
    QString m_deviceId;
    Json::Array m_pendingEvents;
    bool m_isUploading = false;
};

} // namespace parvelo
