#pragma once

#include <QUuid>
#include <optional>

namespace parvelo::store {

/// A random id of this device that is the host application's own: made on first use and the same ever after.
/// None when it cannot be stored, since it would then change with every launch.
[[nodiscard]] std::optional<QUuid> deviceIdentifier();

} // namespace parvelo::store
