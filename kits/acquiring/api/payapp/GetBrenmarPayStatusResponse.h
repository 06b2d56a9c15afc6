#pragma once

#include "kits/acquiring/api/decoding/ResponseOperation.h"
#include "platform/core/WireName.h"
#include "platform/core/json/Json.h"
#include "platform/core/json/JsonReader.h"

#include <optional>

namespace parvelo::acquiring {

enum class BrenmarPayVersion { version1, version2 };

[[nodiscard]] WireNames<BrenmarPayVersion> wireNames(BrenmarPayVersion);

/// Whether a terminal takes payments through the pay app.
struct GetBrenmarPayStatusResponse : ResponseOperation {
    struct Status {
        using Version = BrenmarPayVersion;

        /// The version with which links are asked for; none when the pay app is disallowed.
        std::optional<Version> version{};

        [[nodiscard]] static Status allowed(Version version) { return {version}; }
        [[nodiscard]] static Status disallowed() { return {}; }

        [[nodiscard]] bool isAllowed() const { return version.has_value(); }

        [[nodiscard]] static Status fromJson(JsonReader& reader);
        [[nodiscard]] Json::Object toJson() const;

        bool operator==(const Status&) const = default;
    };

    Status status{};

    [[nodiscard]] static GetBrenmarPayStatusResponse fromJson(JsonReader& reader);
    [[nodiscard]] Json::Object toJson() const;

    bool operator==(const GetBrenmarPayStatusResponse&) const = default;
};

using GetBrenmarPayStatusPayload = GetBrenmarPayStatusResponse;

} // namespace parvelo::acquiring
