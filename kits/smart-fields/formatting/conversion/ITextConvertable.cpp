#include "kits/smart-fields/formatting/conversion/ITextConvertable.h"

#include "platform/core/time/Dates.h"

#include <QLocale>
#include <cmath>

namespace parvelo::fields {

namespace {

constexpr auto datePattern = "dd.MM.yyyy";

} // namespace

QString TextConversion<QDateTime>::text(const QDateTime& value)
{
    return formatDate(value, datePattern);
}

std::optional<QDateTime> TextConversion<QDateTime>::fromText(const QString& text)
{
    return parseDate(text, datePattern);
}

QString TextConversion<double>::text(double value)
{
    const QString shortest = QString::number(value, 'f', QLocale::FloatingPointShortest);
    return std::isfinite(value) && !shortest.contains('.') ? shortest + ".0" : shortest;
}

std::optional<double> TextConversion<double>::fromText(const QString& text)
{
    return text == text.trimmed() ? text.toDouble() : 0.0;
}

} // namespace parvelo::fields
