/*
 * Offers date functions that build a `DatePattern` for each call, and converts between moments and
 * spans in seconds. Spans coming in are bounded and rounded to whole milliseconds before they
 * touch a date.
 */
#include "platform/core/time/Dates.h"

#include "platform/core/time/DatePattern.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace parvelo {

namespace {

constexpr char internetDateTime[] = "yyyy-MM-dd'T'HH:mm:ssXXX";
constexpr char fractionalInternetDateTime[] = "yyyy-MM-dd'T'HH:mm:ss.SSSXXX";

/// Spans come from servers too, so absurd ones are kept within what a date can hold.
qint64 toMilliseconds(Seconds span)
{
    constexpr Seconds longest = std::chrono::years(1'000'000);
    // This has to come before the clamp: NaN compares false with both bounds, would pass through
    // unchanged and has no integer value.
    if (std::isnan(span.count())) {
        return 0;
    }
    return std::chrono::round<std::chrono::milliseconds>(std::clamp(span, -longest, longest)).count();
}

} // namespace

QString formatDate(const QDateTime& moment, const QString& pattern, const QTimeZone& zone)
{
    return DatePattern(pattern).format(moment.toTimeZone(zone));
}

QString formatDate(QDate day, const QString& pattern)
{
    // Midnight UTC is shown in the default zone, UTC too, so the day cannot shift.
    return formatDate(day.startOfDay(QTimeZone::utc()), pattern);
}

std::optional<QDateTime> parseDate(const QString& text, const QString& pattern, const QTimeZone& zone)
{
    return DatePattern(pattern).parse(text, zone);
}

QString formatIso8601(const QDateTime& moment, const QTimeZone& zone)
{
    return formatDate(moment, internetDateTime, zone);
}

std::optional<QDateTime> parseIso8601(const QString& text)
{
    // The fractional pattern demands a dot and the plain one has none, so the dot decides which
    // can match.
    return parseDate(text, text.contains(u'.') ? fractionalInternetDateTime : internetDateTime);
}

Seconds secondsSinceEpoch(const QDateTime& moment)
{
    return std::chrono::milliseconds(moment.toMSecsSinceEpoch());
}

QDateTime dateFromEpoch(Seconds sinceEpoch)
{
    return QDateTime::fromMSecsSinceEpoch(toMilliseconds(sinceEpoch), Qt::UTC);
}

QDateTime addingSeconds(const QDateTime& moment, Seconds span)
{
    return moment.addMSecs(toMilliseconds(span));
}

} // namespace parvelo
