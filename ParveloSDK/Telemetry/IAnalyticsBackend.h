#pragma once

#include "platform/core/json/Json.h"

#include <QString>

#include <optional>

namespace parvelo {

/// Where the product's analytics events go. Callable from any thread.
class IAnalyticsBackend {
public:
    virtual ~IAnalyticsBackend() = default;

    virtual void logEvent(const QString& name, const Json::Object& parameters) = 0;
    /// No value clears the id.
    virtual void setUserId(const std::optional<QString>& userId) = 0;
    virtual void setDeviceId(const QString& deviceId) = 0;
};

} // namespace parvelo
