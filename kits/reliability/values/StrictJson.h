#pragma once

#include "platform/core/json/Json.h"

#include <QVariant>

#include <optional>

namespace parvelo::reliability {

/// The value as JSON, or nothing if it holds, at any depth, what JSON has no form for: a date, bytes,
/// an error, a number that is not finite. An absent value is null.
[[nodiscard]] std::optional<Json> strictJson(const QVariant& value);

} // namespace parvelo::reliability
