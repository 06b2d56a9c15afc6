/*
 * Writes and reads days through one stored pattern, so text from string() can be given back to
 * date() of the same form.
 */
#include "ParveloSDK/Model/DateFormatter.h"

#include "platform/core/time/Dates.h"

#include <utility>

namespace parvelo {

DateFormatter::DateFormatter(QString pattern)
    : m_pattern(std::move(pattern))
{
}

DateFormatter DateFormatter::yearMonthDay()
{
    return DateFormatter("yyyy-MM-dd");
}

DateFormatter DateFormatter::dayMonthYear()
{
    return DateFormatter("dd.MM.yyyy");
}

QString DateFormatter::string(const QDateTime& moment) const
{
    return formatDate(moment, m_pattern);
}

// Empty when parseDate cannot read the text by the pattern.
std::optional<QDateTime> DateFormatter::date(const QString& text) const
{
    return parseDate(text, m_pattern);
}

} // namespace parvelo
