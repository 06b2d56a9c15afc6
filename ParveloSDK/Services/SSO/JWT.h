#pragma once

#include "platform/core/json/Json.h"
#include "platform/core/json/JsonReader.h"

#include <QString>

namespace parvelo {

/// A token in compact form. Nothing about it is verified, so its claims may label but never authorise.
struct JWT {
    QString value;

    /// The payload's claims; empty if they cannot be read.
    [[nodiscard]] Json::Object dictionary() const;

    [[nodiscard]] static JWT fromJson(JsonReader& reader);
    [[nodiscard]] Json::Object toJson() const;
    bool operator==(const JWT&) const = default;
};

} // namespace parvelo
