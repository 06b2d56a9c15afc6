/*
 * Expresses past and future as intervals that meet at the present, so that the base class does all
 * the validating; the provider is read once and not kept.
 */
#include "kits/smart-fields/validation/date/TimeDirectionValidator.h"

#include <QDateTime>

namespace parvelo::fields {

namespace {

DateInterval intervalTowards(TimeDirection direction, const QDateTime& now)
{
    return direction == TimeDirection::past ? DateInterval{distantPast(), now} : DateInterval{now, distantFuture()};
}

} // namespace

TimeDirectionValidator::TimeDirectionValidator(TimeDirection direction, const ICurrentDateProvider& currentDateProvider)
    : DateIntervalValidator(intervalTowards(direction, currentDateProvider.currentDate()))
{
}

} // namespace parvelo::fields
