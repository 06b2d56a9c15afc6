#pragma once

#include "platform/core/Error.h"

#include <QString>

namespace parvelo {

class ParveloChainableError;
struct ParveloSettings;

/// What the console says of an error: the links of a product error and their reasons, or a foreign error's domain,
/// code and description. A request's failure in it is followed by the host and port that the request went to, and the
/// members of the settings that name them: "(orders.example:443, "backend.baseUrl")".
[[nodiscard]] QString describeForDeveloper(const Error& error, const ParveloSettings& settings);
[[nodiscard]] QString describeForDeveloper(const ParveloChainableError& error, const ParveloSettings& settings);

} // namespace parvelo
