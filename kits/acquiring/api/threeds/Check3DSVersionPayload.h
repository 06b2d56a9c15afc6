/*
 * Holds the decoded answer to a version check, in which the version must be present while the
 * other three fields may be missing.
 */
#pragma once

#include "platform/core/json/JsonReader.h"

#include <QString>

#include <optional>

namespace parvelo::acquiring {

struct Check3DSVersionPayload {
    QString version;
    std::optional<QString> tdsServerTransID{};
    std::optional<QString> threeDSMethodURL{};
    std::optional<QString> paymentSystem{};

    [[nodiscard]] static Check3DSVersionPayload fromJson(JsonReader& reader);

    bool operator==(const Check3DSVersionPayload&) const = default;
};

} // namespace parvelo::acquiring
