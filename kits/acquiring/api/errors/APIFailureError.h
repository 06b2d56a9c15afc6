/*
 * Holds the contents of a refusal as optional members, so that an absent one stays distinct from
 * an empty text or a zero amount.
 */
#pragma once

#include "platform/core/Error.h"
#include "platform/core/json/JsonReader.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace parvelo::acquiring {

/// Everything the acquiring API says about a call that it refuses.
struct APIFailureError {
    // Kept at full width; only errorInfo() narrows it.
    std::int64_t errorCode = 0;
    std::optional<QString> errorMessage{};
    std::optional<QString> errorDetails{};
    std::optional<QString> terminalKey{};
    // The status, ids and amount do not appear in errorInfo(), so code that needs them must keep
    // the record.
    std::optional<QString> status{};
    std::optional<QString> orderId{};
    std::optional<QString> paymentId{};
    std::optional<std::int64_t> amount{};

    [[nodiscard]] static APIFailureError fromJson(JsonReader& reader);

    [[nodiscard]] QString errorDescription() const;
    [[nodiscard]] ErrorInfo errorInfo() const;

    bool operator==(const APIFailureError&) const = default;
};

} // namespace parvelo::acquiring
