#pragma once

#include "ParveloSDK/Services/Errors/DeveloperDescription.h"
#include "platform/core/Error.h"

#include <QString>
#include <optional>

namespace parvelo {

class CommonDIContext;
class ParveloChainableError;

/// The code chain of a product error, which the error screens show.
[[nodiscard]] std::optional<QString> shownCodeOf(const std::optional<Error>& error);

/// The general error text; for a product error, followed by a line with its code chain.
[[nodiscard]] QString errorTextWithCode(const std::optional<Error>& error);

/// Writes the console line of an error screen that shows `error` and its code, or, without an error, says `otherwise`.
void noteShownError(CommonDIContext& di, const std::optional<Error>& error, const QString& otherwise);

} // namespace parvelo
