#pragma once

#include "platform/core/Error.h"

#include <QString>
#include <optional>

namespace parvelo {

class CommonDIContext;
class ParveloChainableError;
struct ParveloSettings;

/// The code chain of a product error, which the error screens show.
[[nodiscard]] std::optional<QString> shownCodeOf(const std::optional<Error>& error);

/// The general error text; for a product error, followed by a line with its code chain.
[[nodiscard]] QString errorTextWithCode(const std::optional<Error>& error);

/// What the console says of an error: the links of a product error and their reasons, or a foreign error's domain,
/// code and description. A request's failure in it is followed by the host and port that the request went to, and the
/// members of the settings that name them: "(orders.example:443, "backend.baseUrl")".
[[nodiscard]] QString describeForDeveloper(const Error& error, const ParveloSettings& settings);
[[nodiscard]] QString describeForDeveloper(const ParveloChainableError& error, const ParveloSettings& settings);

/// Writes the console line of an error screen that shows `error` and its code, or, without an error, says `otherwise`.
void noteShownError(CommonDIContext& di, const std::optional<Error>& error, const QString& otherwise);

} // namespace parvelo
