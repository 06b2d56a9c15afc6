#pragma once

#include "platform/core/json/Json.h"
#include "platform/core/json/JsonReader.h"

#include <QString>

#include <optional>
#include <vector>

namespace parvelo::pinning {

struct Pin {
    /// Like `serial`, it is kept but takes no part in a check.
    std::optional<bool> isOnline{};
    /// The SHA-256 of a public key, in Base64 (RFC 7469).
    QString pin;
    QString serial{};

    [[nodiscard]] static Pin fromJson(JsonReader& reader);
    [[nodiscard]] Json::Object toJson() const;

    bool operator==(const Pin&) const = default;
};

/// One pinned host.
struct BRMSSLPinningPayload {
    QString host;
    std::vector<Pin> pins;

    [[nodiscard]] static BRMSSLPinningPayload fromJson(JsonReader& reader);
    [[nodiscard]] Json::Object toJson() const;

    bool operator==(const BRMSSLPinningPayload&) const = default;
};

using HostsAndPins = std::vector<BRMSSLPinningPayload>;

/// The document that the pins service serves and the fallback file holds.
struct Configuration {
    HostsAndPins payload;

    [[nodiscard]] static Configuration fromJson(JsonReader& reader);
};

} // namespace parvelo::pinning
