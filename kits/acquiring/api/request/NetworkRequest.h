#pragma once

#include "platform/core/json/Json.h"

#include <QString>
#include <QUrl>

#include <chrono>
#include <map>
#include <optional>

namespace parvelo::acquiring {

struct HTTPMethod {
    QString rawValue;

    [[nodiscard]] static HTTPMethod get() { return {QStringLiteral("GET")}; }
    [[nodiscard]] static HTTPMethod post() { return {QStringLiteral("POST")}; }

    bool operator==(const HTTPMethod&) const = default;
};

enum class ParametersEncoding { json, urlEncodedForm };

/// Describes one HTTP call. The request types derived from it only fill in its members, so they may be sliced.
struct NetworkRequest {
    /// Ends in "/".
    QUrl baseURL;
    /// Relative to `baseURL`, and already percent-encoded.
    QString path;
    HTTPMethod httpMethod;
    std::map<QString, QString> headers{};
    /// Sent by POST only.
    Json::Object parameters{};
    ParametersEncoding parametersEncoding = ParametersEncoding::json;
    /// How long the call may take in all, if less than the session allows.
    std::optional<std::chrono::milliseconds> totalTimeout{};
};

} // namespace parvelo::acquiring
