#pragma once

#include "platform/core/Error.h"

#include <QString>
#include <optional>

namespace parvelo {

/// The general error text; for a product error, followed by a line with its code chain.
[[nodiscard]] QString errorTextWithCode(const std::optional<Error>& error);

} // namespace parvelo
