#include "kits/smart-fields/formatting/DateMaskFormatter.h"

#include "kits/smart-fields/formatting/BRFLocalizable.h"
#include "platform/core/text/Graphemes.h"
#include "platform/core/text/Regex.h"

#include <QRegularExpression>

#include <algorithm>
#include <iterator>
#include <optional>
#include <utility>

namespace parvelo::fields {

namespace {

constexpr auto singleDayPattern = R"(^[1-9]\.)";
constexpr auto singleMonthPattern = R"(^\d\d\.([1-9])\.)";
constexpr auto badDayPattern = R"((00|3[2-9]))";
constexpr auto badMonthPattern = R"(\d{2}\.(00|1[3-9]))";
constexpr auto dayMonthPattern = R"((((0[1-9]|1[0-9]|2[0-8])[\.](0[1-9]|1[012]))|((29|30|31)[\.](0[13578]|1[02]))|)"
                                 R"(((29|30)[\.](0[4,6,9]|11))|(29[\.]02)))";
constexpr auto fullDatePattern = R"(((((0[1-9]|1[0-9]|2[0-8])[\.](0[1-9]|1[012]))|((29|30|31)[\.](0[13578]|1[02]))|)"
                                 R"(((29|30)[\.](0[4,6,9]|11)))[\.](19|[2-9][0-9])\d\d)|)"
                                 R"((29[\.]02[\.](19|[2-9][0-9]))"
                                 R"((00|04|08|12|16|20|24|28|32|36|40|44|48|52|56|60|64|68|72|76|80|84|88|92|96)))";

constexpr auto singleDigitDays = "456789";
constexpr auto singleDigitMonths = "23456789";
constexpr auto refusedYearStarts = "03456789";

// The length of the text when it has reached each point of "dd.MM.yyyy".
constexpr int dayStarted = 1;
constexpr int dayFilled = 2;
constexpr int monthStarted = 4;
constexpr int monthFilled = 5;
constexpr int monthClosed = 6;
constexpr int yearStarted = 7;
constexpr int yearFilled = 10;

/// The first year that the full-date check accepts.
constexpr int earliestYear = 1900;
constexpr int yearDigits = 4;

QString withoutLast(const QString& text)
{
    return graphemePrefix(text, graphemeCount(text) - 1);
}

bool endsWithOneOf(const QString& text, const QString& digits)
{
    return digits.contains(graphemeSuffix(text, 1));
}

/// "12.5" becomes "12.05.".
QString withLastDigitPadded(const QString& text)
{
    return withoutLast(text) + '0' + graphemeSuffix(text, 1) + '.';
}

/// A day or a month of one digit, closed by its dot as people write it, gets its leading zero: "3." becomes "03.",
/// "12.1." becomes "12.01." and "1.6.1990" becomes "01.06.1990". A comma stands for the dot, as the separator key of
/// a Russian keypad types one. A date copied from a text may bring the white space around it, which no key types.
QString withShortPartsPadded(QString text)
{
    static const QRegularExpression shortDay{QString(singleDayPattern)};
    static const QRegularExpression shortMonth{QString(singleMonthPattern)};
    text = text.trimmed().replace(',', '.');
    if (const QRegularExpressionMatch day = shortDay.match(text); day.hasMatch()) {
        text.insert(day.capturedStart(), '0');
    }
    if (const QRegularExpressionMatch month = shortMonth.match(text); month.hasMatch()) {
        text.insert(month.capturedStart(1), '0');
    }
    return text;
}

bool hasBadDayOrMonth(const QString& text)
{
    return containsMatch(text, badDayPattern) || containsMatch(text, badMonthPattern);
}

QString afterTyping(const QString& text)
{
    switch (graphemeCount(text)) {
    case dayStarted: return endsWithOneOf(text, singleDigitDays) ? withLastDigitPadded(text) : text;
    case monthStarted: return endsWithOneOf(text, singleDigitMonths) ? withLastDigitPadded(text) : text;
    case dayFilled:
    case monthFilled: return hasBadDayOrMonth(text) ? withoutLast(text) : text + '.';
    case yearStarted: return endsWithOneOf(text, refusedYearStarts) ? withoutLast(text) : text;
    default: return text;
    }
}

/// Deleting a dot takes the digit before it along.
QString afterDeleting(const QString& text)
{
    const int length = graphemeCount(text);
    return length == dayFilled || length == monthFilled ? withoutLast(text) : text;
}

/// The words for a day or a month that no date has, as a date put in whole brings one: "32.01." or "12.13.".
std::optional<QString> refusalOfPart(const QString& text)
{
    static const QRegularExpression wrongDay{R"(^(00|3[2-9]|[4-9]\d)\.)"};
    static const QRegularExpression wrongMonth{R"(^\d\d\.(00|1[3-9]|[2-9]\d)\.)"};
    if (wrongDay.match(text).hasMatch()) {
        return BRFLocalizable::Common::DateDayRange();
    }
    if (wrongMonth.match(text).hasMatch()) {
        return BRFLocalizable::Common::DateMonthRange();
    }
    return std::nullopt;
}

/// The words for a whole date that the full-date check refuses: a day or a month that no date has, a year before the
/// earliest, or a day that its month lacks, the 29th of February in a year without it as much as the 31st of
/// February in any.
QString refusalOfWholeDate(const QString& text)
{
    if (std::optional<QString> words = refusalOfPart(text)) {
        return *std::move(words);
    }
    const bool hasItsDay = containsMatch(graphemePrefix(text, monthClosed), dayMonthPattern);
    if (hasItsDay && graphemeSuffix(text, yearDigits).toInt() < earliestYear) {
        return BRFLocalizable::Common::DateTooEarly();
    }
    return BRFLocalizable::Common::DateMonthError();
}

/// The words for a digit dropped as the text reached that length.
const QString& refusalOfDigit(int length)
{
    switch (length) {
    case dayFilled: return BRFLocalizable::Common::DateDayRange();
    case monthFilled: return BRFLocalizable::Common::DateMonthRange();
    default: return BRFLocalizable::Common::DateYearStart();
    }
}

TextFormattingResult checked(const QString& text)
{
    const int length = graphemeCount(text);
    if (length == monthClosed && !containsMatch(text, dayMonthPattern)) {
        return TextFormattingResult::interrupted(
            text, refusalOfPart(text).value_or(BRFLocalizable::Common::DateMonthError()));
    }
    if (length == yearFilled && !containsMatch(text, fullDatePattern)) {
        return TextFormattingResult::interrupted(text, refusalOfWholeDate(text));
    }
    return TextFormattingResult::completed(text);
}

/// Whether the text is the earlier one with one character put in somewhere, as a key types it.
bool isOneCharacterMore(const QString& text, const QString& earlier)
{
    const QStringList characters = graphemes(text);
    const QStringList earlierCharacters = graphemes(earlier);
    if (characters.size() != earlierCharacters.size() + 1) {
        return false;
    }
    const auto firstDifferent = std::ranges::mismatch(earlierCharacters, characters).in2;
    return std::ranges::equal(std::next(firstDifferent), characters.end(),
                              earlierCharacters.begin() + (firstDifferent - characters.begin()),
                              earlierCharacters.end());
}

} // namespace

DateMaskFormatter::DateMaskFormatter(std::shared_ptr<ITextFormatter> maskFormatter)
    : m_maskFormatter(std::move(maskFormatter))
{
}

TextFormattingResult DateMaskFormatter::format(const QString& text)
{
    // What is typed after a refused digit was meant to follow it, so none of it makes a date without it: "32.01.1990"
    // would become 03.01.1990. Deleting, or putting other text in place, is the customer's correction.
    if (m_refusal && isOneCharacterMore(text, m_previousData)) {
        return TextFormattingResult::interrupted(m_previousData, *m_refusal);
    }
    m_refusal.reset();
    const QString masked = m_maskFormatter->format(withShortPartsPadded(text)).formattedData;
    const bool isTyping = graphemeCount(m_previousData) < graphemeCount(masked);
    m_previousData = isTyping ? afterTyping(masked) : afterDeleting(masked);
    // A digit that can begin or end no day, month or year is dropped, but the customer is told why it did not appear.
    if (isTyping && graphemeCount(m_previousData) < graphemeCount(masked)) {
        m_refusal = refusalOfDigit(graphemeCount(masked));
        return TextFormattingResult::interrupted(m_previousData, m_refusal);
    }
    return checked(m_previousData);
}

} // namespace parvelo::fields
