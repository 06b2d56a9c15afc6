#pragma once

#include "platform/core/json/Json.h"

#include <QByteArray>
#include <QUrl>

#include <optional>

namespace parvelo {

/// How a failed request is described in the log. "method" is the address without its query; "params"
/// is the query, or else the body if that is a JSON object. Either is null when there is none.
[[nodiscard]] Json::Object requestLogParameters(const std::optional<QUrl>& url, const std::optional<QByteArray>& body);

} // namespace parvelo
