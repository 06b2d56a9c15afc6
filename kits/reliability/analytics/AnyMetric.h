/*
 * Holds the record that an event becomes between the statistics service and its storage:
 * MetricsSession fills it and EventMO turns it into a row. It keeps apart what describes the
 * installation and its session, what identifies the single event, and the event's own parameters.
 */
#pragma once

#include "platform/core/json/JsonReader.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace parvelo::reliability {

/// An event in the form in which it is stored and sent to the statistics service. Times are
/// milliseconds since 1970.
struct AnyMetric {
    struct ClientParameters {
        QString deviceId;
        std::optional<QString> ssoId;
        QString sessionId;
        std::int64_t sessionStartTime = 0;
        QString client;
        QString clientVersion;

        [[nodiscard]] static ClientParameters fromJson(JsonReader& reader);
        [[nodiscard]] Json::Object toJson() const;
        bool operator==(const ClientParameters&) const = default;
    };

    struct EventParameters {
        // Stands in `clientUploadTimestamp` until an upload time is set. Being negative, it can't
        // be taken for a time after 1970.
        static constexpr std::int64_t notUploaded = -1;

        QString uuid;
        std::int64_t sequence = 0;
        std::int64_t clientEventTimestamp = 0;
        std::int64_t clientUploadTimestamp = notUploaded;

        [[nodiscard]] static EventParameters fromJson(JsonReader& reader);
        [[nodiscard]] Json::Object toJson() const;
        bool operator==(const EventParameters&) const = default;
    };

    QString name;
    QString project;
    Json parameters;
    ClientParameters clientParameters;
    EventParameters eventParameters;

    [[nodiscard]] static AnyMetric fromJson(JsonReader& reader);
    [[nodiscard]] Json::Object toJson() const;
    // Compares the uuid and the sequence too, so two loggings with equal content still differ.
    bool operator==(const AnyMetric&) const = default;
};

} // namespace parvelo::reliability
