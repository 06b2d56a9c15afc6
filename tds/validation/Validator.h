#pragma once

#include "tds/errors/TdsError.h"
#include "tds/validation/ValidationContainer.h"

#include <optional>

namespace parvelo::tds {

/// The protocol's rules for a decoded response.
class Validator {
public:
    /// The first group of rules that is broken: the counter, required elements, formats, transaction ids, critical
    /// extensions.
    [[nodiscard]] static std::optional<TdsError> validate(const ValidationContainer& container);
};

} // namespace parvelo::tds
