#pragma once

#include "platform/core/json/Json.h"

#include <QString>

namespace parvelo {

/// Replaces the values of "access_token", "refresh_token", "id_token" and "rebillId" (the acquirer's "RebillId") by
/// "***" and leaves the rest as it is written. The text may be cut off, a form, or no JSON at all.
[[nodiscard]] QString redactedText(const QString& text);

/// The same at any depth of an object, inside its texts too.
[[nodiscard]] Json::Object redactedObject(const Json::Object& object);

} // namespace parvelo
