#pragma once

#include "tds/validation/ValidationContainer.h"

#include <QStringList>

namespace parvelo::tds {

/// The names of the elements that the response needs, as such or for its kind of screen, and has not filled.
[[nodiscard]] QStringList missingElements(const ValidationContainer& container);

} // namespace parvelo::tds
