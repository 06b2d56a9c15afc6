/*
 * Formats a double without an exponent; infinities and NaN are kept from gaining a ".0".
 */
#include "platform/core/text/DoubleText.h"

#include <QLocale>
#include <cmath>

namespace parvelo {

QString doubleText(double value)
{
    const QString shortest = QString::number(value, 'f', QLocale::FloatingPointShortest);
    return std::isfinite(value) && !shortest.contains(u'.') ? shortest + ".0" : shortest;
}

} // namespace parvelo
