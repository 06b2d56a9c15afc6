#pragma once

#include "kits/smart-fields/suggestions/names/PupularNameGender.h"

#include <optional>

namespace parvelo::fields {

/// What the inputs of one full name share: the gender of the name last picked in any of them.
struct NameSuggestsContext {
    std::optional<PupularNameGender> gender;
};

} // namespace parvelo::fields
