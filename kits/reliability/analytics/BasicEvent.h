#pragma once

#include "platform/core/json/Json.h"

#include <QString>

#include <optional>
#include <set>

namespace parvelo::reliability {

/// The project of all the telemetry that the kits send about themselves.
inline constexpr char telemetryProject[] = "ostrel.mobile.events";

/// One telemetry event. Its parameters are given as a record with `toJson()`.
struct BasicEvent {
    QString name;
    QString project;
    QString uuid;
    std::optional<QString> tag;
    std::set<QString> mask;
    /// Seconds since 1970.
    double timestamp = 0;
    Json parameters;
    /// Asks the metrics registry to fill `projectParameters`.
    bool requiresProjectParameters = false;
    std::optional<Json::Object> projectParameters;

    /// Gives the event a new UUID and the current time.
    BasicEvent(QString name, QString project, std::optional<QString> tag, std::set<QString> mask,
               bool requiresProjectParameters, Json parameters);

    /// An event of `telemetryProject`, without mask and project parameters.
    [[nodiscard]] static BasicEvent telemetry(QString name, QString tag, Json parameters);

    /// The name and the tag, and below them the parameters.
    [[nodiscard]] QString description() const;
};

} // namespace parvelo::reliability
