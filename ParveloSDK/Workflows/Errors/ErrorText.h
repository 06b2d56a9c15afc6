#pragma once

#include "platform/core/Error.h"

#include <QString>
#include <optional>

namespace parvelo {

class CommonDIContext;

/// The general error text; for a product error, followed by a line with its code chain.
[[nodiscard]] QString errorTextWithCode(const std::optional<Error>& error);

/// Notes the code chain of a product error that the customer is shown.
void noteShownError(CommonDIContext& di, const std::optional<Error>& error);

} // namespace parvelo
