/*
 * Pairs each language that can be configured with its two-letter wire text.
 */
#pragma once

#include "platform/core/WireName.h"

namespace parvelo::acquiring {

enum class AcquiringSdkLanguage { ru, en };

[[nodiscard]] inline WireNames<AcquiringSdkLanguage> wireNames(AcquiringSdkLanguage)
{
    return {{AcquiringSdkLanguage::ru, "ru"}, {AcquiringSdkLanguage::en, "en"}};
}

} // namespace parvelo::acquiring
