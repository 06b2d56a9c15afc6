/*
 * Lists the genders a name can have, with the texts used for them in both queries and answers.
 */
#pragma once

#include "platform/core/WireName.h"

namespace parvelo::fields {

enum class PupularNameGender { female, male };

[[nodiscard]] inline WireNames<PupularNameGender> wireNames(PupularNameGender)
{
    return {{PupularNameGender::female, "female"}, {PupularNameGender::male, "male"}};
}

} // namespace parvelo::fields
