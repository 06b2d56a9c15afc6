/*
 * Implements the date and floating-point conversions behind the text converters, with one shared
 * pattern for both date directions.
 */
#include "kits/smart-fields/formatting/conversion/ITextConvertable.h"

#include "platform/core/text/DoubleText.h"
#include "platform/core/time/Dates.h"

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
    return doubleText(value);
}

std::optional<double> TextConversion<double>::fromText(const QString& text)
{
    return text == text.trimmed() ? text.toDouble() : 0.0;
}

} // namespace parvelo::fields
