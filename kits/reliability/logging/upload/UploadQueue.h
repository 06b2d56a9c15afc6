#pragma once

#include "platform/core/dispatch/DispatchQueue.h"

namespace parvelo::reliability {

/// The serial queue, one per process, on which entries are stored and the sending loops run. When the
/// application object goes, the queue is given a moment to store what it still holds.
[[nodiscard]] DispatchQueue uploadQueue();

} // namespace parvelo::reliability
