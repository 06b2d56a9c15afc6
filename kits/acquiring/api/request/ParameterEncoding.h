#pragma once

#include "platform/core/json/Json.h"

#include <QByteArray>
#include <QString>

namespace parvelo::acquiring {

inline constexpr char formContentType[] = "application/x-www-form-urlencoded";

/// A value as forms and the token provider see it: a text as it is, anything else as its JSON.
[[nodiscard]] QString parameterText(const Json& value);

/// Compact, with sorted keys and "\/" for a slash.
[[nodiscard]] QByteArray jsonBody(const Json::Object& parameters);

/// "a=1&b=x%20y", sorted by key. Keys are written as they are.
[[nodiscard]] QByteArray formBody(const Json::Object& parameters);

} // namespace parvelo::acquiring
