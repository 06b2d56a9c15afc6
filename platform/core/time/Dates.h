#pragma once

#include "platform/core/time/Seconds.h"

#include <QDateTime>
#include <QString>
#include <QTimeZone>

#include <optional>

namespace parvelo {

/// Formats by a Unicode date pattern, in the Gregorian calendar and in Russian whatever the
/// process's locale. Letters: y, M ("MMMM" is "января", "MMM" is "янв."), L ("LLLL" is "январь"),
/// d, E, H, m, s, S, Z ("+0300"; "ZZZZZ" is "+03:00" or "Z"), X and x; text in '' is literal.
[[nodiscard]] QString formatDate(const QDateTime& moment, const QString& pattern,
                                 const QTimeZone& zone = QTimeZone::utc());
[[nodiscard]] QString formatDate(QDate day, const QString& pattern);

/// Reads the whole text by such a pattern, with numeric months; refuses dates that do not exist.
/// `zone` applies unless the text names an offset. "yy" is a year from 2000 on.
[[nodiscard]] std::optional<QDateTime> parseDate(const QString& text, const QString& pattern,
                                                 const QTimeZone& zone = QTimeZone::utc());

/// "2024-03-01T09:30:00Z", or with the zone's offset: "2024-03-01T12:30:00+03:00".
[[nodiscard]] QString formatIso8601(const QDateTime& moment, const QTimeZone& zone = QTimeZone::utc());
/// An internet date-time: the offset is required, a fraction of a second is allowed.
[[nodiscard]] std::optional<QDateTime> parseIso8601(const QString& text);

[[nodiscard]] Seconds secondsSinceEpoch(const QDateTime& moment);
[[nodiscard]] QDateTime dateFromEpoch(Seconds sinceEpoch);
[[nodiscard]] QDateTime addingSeconds(const QDateTime& moment, Seconds span);

} // namespace parvelo
