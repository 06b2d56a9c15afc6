#pragma once

#include "platform/core/json/Json.h"
#include "platform/core/json/JsonReader.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace parvelo::acquiring {

/// What the answers of the older calls begin with.
struct ResponseOperation {
    bool success = false;
    std::int64_t errorCode = 0;
    std::optional<QString> errorMessage{};
    std::optional<QString> errorDetails{};
    std::optional<QString> terminalKey{};

    bool operator==(const ResponseOperation&) const = default;
};

/// How a record writes a text that it does not have.
enum class AbsentText { omitted, null };

[[nodiscard]] ResponseOperation readOperation(JsonReader& reader);
/// For the answers that never name a terminal.
[[nodiscard]] ResponseOperation readOperationWithoutTerminal(JsonReader& reader);
/// Unlike the API, it writes "ErrorCode" as a number.
[[nodiscard]] Json::Object writeOperation(const ResponseOperation& operation, AbsentText absentText);

} // namespace parvelo::acquiring
