/*
 * Builds the two outer bounds as UTC midnights on 1 January, so they are the same instants in
 * whatever time zone the device is.
 */
#include "kits/smart-fields/validation/date/DateInterval.h"

namespace parvelo::fields {

namespace {

constexpr int firstYear = 1;
constexpr int lastYear = 4001;

QDateTime startOfYear(int year)
{
    return QDate(year, 1, 1).startOfDay(Qt::UTC);
}

} // namespace

QDateTime distantPast()
{
    return startOfYear(firstYear);
}

QDateTime distantFuture()
{
    return startOfYear(lastYear);
}

} // namespace parvelo::fields
