/*
 * Turns a decimal amount into text by choosing digits and rounding for formatNumber, then adding
 * the currency sign if asked.
 */
#include "ParveloSDK/Model/AmountFormatter.h"

#include "platform/core/text/NumberFormat.h"

namespace parvelo {

namespace {

constexpr int kopeckDigits = 2;
// The no-break space keeps the sign on the amount's line.
constexpr char currencySuffix[] = "\u00A0₽";

} // namespace

AmountFormatter::AmountFormatter(RoundingType roundingType, bool includeCurrency)
    : m_roundingType(roundingType)
    , m_includeCurrency(includeCurrency)
{
}

QString AmountFormatter::string(const Decimal& amount) const
{
    // In precise mode 1500 gives no fraction, while 1500.5 gives two digits, "50". The rounding
    // modes never show kopecks.
    const bool showsKopecks = m_roundingType == RoundingType::precise && !amount.isInteger();
    const int fractionDigits = showsKopecks ? kopeckDigits : 0;
    const NumberFormat format{
        .minimumFractionDigits = fractionDigits,
        .maximumFractionDigits = fractionDigits,
        .groupingSeparator = " ",
        .rounding = m_roundingType == RoundingType::roundedHalfEven ? Rounding::halfEven : Rounding::towardZero,
    };
    const QString number = formatNumber(amount, format);
    return m_includeCurrency ? number + currencySuffix : number;
}

} // namespace parvelo
