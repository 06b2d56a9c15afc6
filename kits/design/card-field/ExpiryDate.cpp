/*
 * Reads a month and year from text split at the slash and compares them with a given day.
 */
#include "kits/design/card-field/ExpiryDate.h"

#include "platform/core/text/Digits.h"

#include <QStringList>

namespace parvelo::design {

namespace {

constexpr int monthsInYear = 12;
constexpr int yearsInMillennium = 1000;

} // namespace

std::optional<ExpiryDate> ExpiryDate::parse(const QString& text)
{
    if (text.size() < textLength) {
        return std::nullopt;
    }
    const QStringList pieces = text.split(u'/');
    const auto month = parseInteger(pieces.first());
    const auto year = parseInteger(pieces.last());
    if (!month || !year || *month < 1 || *month > monthsInYear) {
        return std::nullopt;
    }
    return ExpiryDate{static_cast<int>(*month), *year};
}

bool ExpiryDate::isExpired(QDate today) const
{
    // 2031 becomes 31, to match a two-digit year. A card for 05/31 is still good throughout May
    // 2031 and expired from 1 June.
    const int currentYear = today.year() % yearsInMillennium;
    return year < currentYear || (year == currentYear && month < today.month());
}

} // namespace parvelo::design
