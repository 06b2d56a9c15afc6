/*
 * Rounds a decimal, then groups its whole part and pads its fraction as text.
 */
#include "platform/core/text/NumberFormat.h"

#include <algorithm>

namespace parvelo {

namespace {

constexpr int groupSize = 3;

QString grouped(QString digits, const QString& separator)
{
    // Going from the right keeps the positions still to come valid: "1234567" is split at 4, then
    // at 1. "123" starts at 0 and gets no separator.
    for (qsizetype position = digits.size() - groupSize; position > 0; position -= groupSize) {
        digits.insert(position, separator);
    }
    return digits;
}

} // namespace

QString formatNumber(const Decimal& number, const NumberFormat& format)
{
    const Decimal shown =
        number.rounded(std::max(format.minimumFractionDigits, format.maximumFractionDigits), format.rounding);
    // The sign is left out of the grouping, which would count it as a digit and split "-123" after
    // the minus.
    const QString plain = shown.abs().toString();
    const QString sign = shown.isNegative() ? "-" : "";
    const QString whole = sign + grouped(plain.section(u'.', 0, 0), format.groupingSeparator);
    const QString fraction = plain.section(u'.', 1).leftJustified(format.minimumFractionDigits, u'0');
    return fraction.isEmpty() ? whole : whole + format.decimalSeparator + fraction;
}

} // namespace parvelo
