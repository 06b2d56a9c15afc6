#pragma once

#include <QString>

namespace parvelo {

/// The label of the background queue whose work this thread is running; empty outside any.
[[nodiscard]] QString currentBackgroundQueueLabel();

} // namespace parvelo
