#pragma once

#include "kits/smart-fields/validation/date/DateIntervalValidator.h"
#include "kits/smart-fields/validation/date/ICurrentDateProvider.h"

namespace parvelo::fields {

enum class TimeDirection { past, future };

/// Requires a date on one side of the present, which is fixed when the validator is made and lies on both.
class TimeDirectionValidator : public DateIntervalValidator {
public:
    TimeDirectionValidator(TimeDirection direction, const ICurrentDateProvider& currentDateProvider);
};

} // namespace parvelo::fields
