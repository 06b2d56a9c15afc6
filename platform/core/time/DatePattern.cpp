/*
 * Splits a pattern into a list of fields once, then walks that list both to write a moment as text
 * and to read one back. Parsing joins one regular expression fragment per field, matches the whole
 * text and files the captured groups by letter, from which `assemble` builds the moment. Only the
 * order of the fields ties a group to its letter, so each field that is not a literal must
 * contribute exactly one group.
 */
#include "platform/core/time/DatePattern.h"

#include "platform/core/text/Digits.h"

#include <QRegularExpression>

#include <array>
#include <cstdlib>
#include <map>

namespace parvelo {

namespace {

using Field = DatePattern::Field;
/// The text that stood for each pattern letter.
using FieldTexts = std::map<char16_t, QString>;

// From this width on a month is written as a name; narrower fields are padded numbers.
constexpr int shortNameWidth = 3;
constexpr int fullNameWidth = 4;
constexpr int isoOffsetWidth = 5;
constexpr int millisecondDigits = 3;
constexpr int secondsPerMinute = 60;
constexpr int minutesPerHour = 60;
constexpr int yearsPerCentury = 100;
constexpr int twoDigitYearBase = 2000;
constexpr int defaultYear = 1970;

struct CalendarName {
    const char* full;
    const char* abbreviated;
};

// Genitive forms, as they follow a day number: "1 марта".
constexpr std::array<CalendarName, 12> monthsInDates{{
    {"января", "янв."},
    {"февраля", "февр."},
    {"марта", "мар."},
    {"апреля", "апр."},
    {"мая", "мая"},
    {"июня", "июн."},
    {"июля", "июл."},
    {"августа", "авг."},
    {"сентября", "сент."},
    {"октября", "окт."},
    {"ноября", "нояб."},
    {"декабря", "дек."},
}};

// Nominative forms for a month without a day. Some short names differ as well: "март" here, "мар."
// in a date.
constexpr std::array<CalendarName, 12> monthsAlone{{
    {"январь", "янв."},
    {"февраль", "февр."},
    {"март", "март"},
    {"апрель", "апр."},
    {"май", "май"},
    {"июнь", "июнь"},
    {"июль", "июль"},
    {"август", "авг."},
    {"сентябрь", "сент."},
    {"октябрь", "окт."},
    {"ноябрь", "нояб."},
    {"декабрь", "дек."},
}};

// Monday comes first because `QDate::dayOfWeek` gives 1 for Monday, and the index is that number
// less one.
constexpr std::array<CalendarName, 7> weekdays{{
    {"понедельник", "пн"},
    {"вторник", "вт"},
    {"среда", "ср"},
    {"четверг", "чт"},
    {"пятница", "пт"},
    {"суббота", "сб"},
    {"воскресенье", "вс"},
}};

bool isPatternLetter(QChar character)
{
    return QStringView(u"yMLdEHmsSZXx").contains(character);
}

bool isOffsetLetter(QChar character)
{
    return QStringView(u"ZXx").contains(character);
}

// Fills up to the width but never cuts: 7 at width 2 is "07", and 2024 at width 1 stays "2024".
QString padded(int value, int width)
{
    return QString::number(value).rightJustified(width, u'0');
}

QString nameText(const CalendarName& name, int width)
{
    return QString::fromUtf8(width >= fullNameWidth ? name.full : name.abbreviated);
}

QString monthText(int month, Field field)
{
    if (field.width < shortNameWidth) {
        return padded(month, field.width);
    }
    const auto& names = field.symbol == u'M' ? monthsInDates : monthsAlone;
    return nameText(names[month - 1], field.width);
}

// For 10800 seconds `Z` gives "+0300", while `XXX`, `xxx` and `ZZZZZ` give "+03:00". A zero offset
// is "Z" for `X` and `ZZZZZ`, but stays numeric for `x` and the shorter `Z`.
QString offsetText(int offsetSeconds, Field field)
{
    const bool isIsoForm = field.width == isoOffsetWidth;
    if (offsetSeconds == 0 && (field.symbol == u'X' || (field.symbol == u'Z' && isIsoForm))) {
        return QStringLiteral("Z");
    }
    const bool hasColon = isIsoForm || (field.symbol != u'Z' && field.width == shortNameWidth);
    // The sign is split off first, or both parts of a negative offset would carry a minus: -12600
    // seconds is 210 minutes, hence "-0330".
    const int minutes = std::abs(offsetSeconds) / secondsPerMinute;
    const QString sign = offsetSeconds < 0 ? "-" : "+";
    return sign + padded(minutes / minutesPerHour, 2) + (hasColon ? ":" : "") + padded(minutes % minutesPerHour, 2);
}

QString fieldText(const QDateTime& moment, Field field)
{
    const QDate day = moment.date();
    const QTime time = moment.time();
    switch (field.symbol) {
    case u'y': return padded(field.width == 2 ? day.year() % yearsPerCentury : day.year(), field.width);
    case u'M':
    case u'L': return monthText(day.month(), field);
    case u'd': return padded(day.day(), field.width);
    case u'E': return nameText(weekdays[day.dayOfWeek() - 1], field.width);
    case u'H': return padded(time.hour(), field.width);
    case u'm': return padded(time.minute(), field.width);
    case u's': return padded(time.second(), field.width);
    // The letters count decimal places, so the three digits are cut or extended on the right: 45
    // ms is "045", which `SS` shows as "04" and `SSSSS` as "04500".
    case u'S': return padded(time.msec(), millisecondDigits).leftJustified(field.width, u'0', true);
    // Only the offset letters get here, since `format` writes literals itself.
    default: return offsetText(moment.offsetFromUtc(), field);
    }
}

/// A regular expression for the field, with one group unless it is a literal.
QString fieldSyntax(Field field)
{
    // Escaped, so that a dot in the pattern matches a dot and not any character.
    if (field.width == 0) {
        return QRegularExpression::escape(QString(QChar(field.symbol)));
    }
    if (isOffsetLetter(field.symbol)) {
        return QStringLiteral("(Z|[+-](?:0[0-9]|1[0-4]):?[0-5][0-9])");
    }
    // The number of letters does not matter when reading: one to nine digits are accepted, and
    // `assemble` brings them to milliseconds.
    if (field.symbol == u'S') {
        return QStringLiteral("([0-9]{1,9})");
    }
    if (field.symbol == u'y' && field.width != 2) {
        return QStringLiteral("([0-9]{4})");
    }
    return field.width == 1 ? QStringLiteral("([0-9]{1,2})") : QStringLiteral("([0-9]{2})");
}

/// Letters that name the same thing in different forms are read alike.
char16_t canonicalLetter(char16_t letter)
{
    if (isOffsetLetter(letter)) {
        return u'Z';
    }
    return letter == u'L' ? u'M' : letter;
}

// "-03:30" is 3 * 60 + 30 = 210 minutes and so -12600 seconds. "Z" has no digits, and empty text
// converts to 0.
int offsetSeconds(const QString& text)
{
    const QString digits = digitsOnly(text);
    const int minutes = digits.left(2).toInt() * minutesPerHour + digits.right(2).toInt();
    return (text.startsWith(u'-') ? -minutes : minutes) * secondsPerMinute;
}

std::optional<QDateTime> assemble(FieldTexts texts, const QTimeZone& zone)
{
    // Looking up a missing letter inserts an empty text, which is why `texts` is taken by value.
    // Letters that the pattern lacks get the fallback.
    const auto number = [&](char16_t letter, int fallback) {
        return texts[letter].isEmpty() ? fallback : texts[letter].toInt();
    };
    // Only `yy` captures two digits, so "24" becomes 2024 and four-digit years stay as they are.
    const int century = texts[u'y'].size() == 2 ? twoDigitYearBase : 0;
    // Digits beyond the third are dropped, not rounded: "5" is 500 ms, "1239" is 123 ms, and no
    // fraction is 0.
    const int milliseconds = texts[u'S'].leftJustified(millisecondDigits, u'0', true).toInt();
    const QDate day(century + number(u'y', defaultYear), number(u'M', 1), number(u'd', 1));
    const QTime time(number(u'H', 0), number(u'm', 0), number(u's', 0), milliseconds);
    // The expression checks only the number of digits; a 31 February or an hour 24 is refused
    // here.
    if (!day.isValid() || !time.isValid()) {
        return std::nullopt;
    }
    const QString offset = texts[u'Z'];
    const QDateTime moment(day, time, offset.isEmpty() ? zone : QTimeZone(offsetSeconds(offset)));
    return moment.isValid() ? std::optional(moment) : std::nullopt;
}

} // namespace

DatePattern::DatePattern(const QString& pattern)
{
    bool isQuoted = false;
    for (const QChar character : pattern) {
        const char16_t symbol = character.unicode();
        if (symbol == u'\'') {
            isQuoted = !isQuoted;
        } else if (isQuoted || !isPatternLetter(character)) {
            // A width of zero marks a literal, so a quoted letter is kept apart from a field with
            // the same symbol.
            m_fields.push_back({.symbol = symbol, .width = 0});
        } else if (!m_fields.empty() && m_fields.back().symbol == symbol && m_fields.back().width > 0) {
            // The width check in this condition keeps a letter from joining a quoted copy of
            // itself just before it.
            ++m_fields.back().width;
        } else {
            m_fields.push_back({.symbol = symbol, .width = 1});
        }
    }
}

QString DatePattern::format(const QDateTime& moment) const
{
    if (!moment.isValid()) {
        return {};
    }
    QString text;
    for (const Field field : m_fields) {
        text += field.width == 0 ? QString(QChar(field.symbol)) : fieldText(moment, field);
    }
    return text;
}

std::optional<QDateTime> DatePattern::parse(const QString& text, const QTimeZone& zone) const
{
    QString syntax;
    for (const Field field : m_fields) {
        syntax += fieldSyntax(field);
    }
    const auto match = QRegularExpression(QRegularExpression::anchoredPattern(syntax)).match(text);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    FieldTexts texts;
    int group = 0;
    for (const Field field : m_fields) {
        if (field.width > 0) {
            // If a letter occurs twice, or both `M` and `L` do, the last group wins.
            texts[canonicalLetter(field.symbol)] = match.captured(++group);
        }
    }
    return assemble(texts, zone);
}

} // namespace parvelo
