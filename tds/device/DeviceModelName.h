#pragma once

#include <QString>

namespace parvelo::tds {

/// The marketing name of a model identifier, or the identifier itself if none is known. A bare processor architecture
/// counts as a simulator only where "SIMULATOR_MODEL_IDENTIFIER" names the simulated model.
[[nodiscard]] QString deviceModelName(const QString& identifier);

} // namespace parvelo::tds
