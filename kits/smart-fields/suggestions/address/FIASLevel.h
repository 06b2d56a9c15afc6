#pragma once

#include "platform/core/WireName.h"

namespace parvelo::fields {

/// How far down the federal address register an address reaches.
enum class FIASLevel { country, region, district, city, cityDistrict, locality, street, house, planningStructure };

[[nodiscard]] inline WireNames<FIASLevel> wireNames(FIASLevel)
{
    return {
        {FIASLevel::country, "0"}, {FIASLevel::region, "1"},       {FIASLevel::district, "3"},
        {FIASLevel::city, "4"},    {FIASLevel::cityDistrict, "5"}, {FIASLevel::locality, "6"},
        {FIASLevel::street, "7"},  {FIASLevel::house, "8"},        {FIASLevel::planningStructure, "65"},
    };
}

} // namespace parvelo::fields
