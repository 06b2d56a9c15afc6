#pragma once

#include "platform/core/Error.h"

#include <QVariant>

#include <optional>

namespace parvelo::reliability {

/// Wraps an error so that it can stand in log metadata or in another error's user information.
[[nodiscard]] QVariant errorValue(Error error);

/// The error that `errorValue` wrapped, if that is what the value holds.
[[nodiscard]] std::optional<Error> errorIn(const QVariant& value);

} // namespace parvelo::reliability
