#pragma once

#include "tds/validation/ValidationContainer.h"

#include <QStringList>

namespace parvelo::tds {

/// The names of the elements whose length, format or value the protocol does not allow.
[[nodiscard]] QStringList erroneousElements(const ValidationContainer& container);

} // namespace parvelo::tds
