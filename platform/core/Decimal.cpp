/*
 * Implements decimal arithmetic on strings of digits, free of binary rounding errors. A number is
 * a sign, whole digits and a power of ten, so 1.25 is "125" with exponent -2. Results pass through
 * the private constructor, which strips zeros at both ends; the comparisons, rounding and printing
 * rely on that form. Addition and comparison first bring both operands to a common exponent with
 * `digitsAt`. Only division loses digits without being asked to round.
 */
#include "platform/core/Decimal.h"

#include "platform/core/ProgrammingError.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>
#include <vector>

namespace parvelo {

namespace {

constexpr int base = 10;
constexpr int kopeckDigits = 2;
constexpr int quotientDigits = 38;
// Bounds what `parse` accepts to 400 places on either side of the decimal point; arithmetic itself
// does not check it.
constexpr int maxPlaces = 400;
constexpr int maxTextLength = 4 * maxPlaces;

// The helpers below work on whole numbers written as digits, with zero as the empty string.

int length(std::string_view digits)
{
    return static_cast<int>(digits.size());
}

char digitCharacter(int value)
{
    return static_cast<char>('0' + value);
}

/// The digit worth 10^`place`.
int digitAt(std::string_view digits, int place)
{
    return place < length(digits) ? digits[digits.size() - 1 - place] - '0' : 0;
}

std::string withoutLeadingZeros(std::string digits)
{
    // For zeros alone the search returns `npos`, which erases everything and so leaves the empty
    // string for zero.
    digits.erase(0, digits.find_first_not_of('0'));
    return digits;
}

std::strong_ordering compareDigits(std::string_view left, std::string_view right)
{
    // Correct only without leading zeros: then a longer number is greater, and for equal lengths
    // the order of characters is the order of values.
    return left.size() != right.size() ? left.size() <=> right.size() : left <=> right;
}

/// Carries and borrows between columns, lowest first, whose total is not negative and fits them.
std::string settle(const std::vector<int>& columns)
{
    std::string digits;
    int carry = 0;
    for (const int column : columns) {
        const int sum = column + carry;
        // The remainder of a negative sum is negative in C++, so the base is added. For 12 - 5 the
        // lowest column is -3, which gives digit 7 and carry -1.
        const int digit = (sum % base + base) % base;
        digits.push_back(digitCharacter(digit));
        carry = (sum - digit) / base;
    }
    std::ranges::reverse(digits);
    return withoutLeadingZeros(std::move(digits));
}

/// `left + factor * right`, for a factor of 1 or -1.
std::string combineDigits(std::string_view left, std::string_view right, int factor)
{
    // The additional column takes a final carry, as in 99 + 1.
    std::vector<int> columns(std::max(left.size(), right.size()) + 1);
    for (int place = 0; place < std::ssize(columns); ++place) {
        columns[place] = digitAt(left, place) + factor * digitAt(right, place);
    }
    return settle(columns);
}

std::string addDigits(std::string_view left, std::string_view right)
{
    return combineDigits(left, right, 1);
}

std::string subtractDigits(std::string_view larger, std::string_view smaller)
{
    return combineDigits(larger, smaller, -1);
}

std::string multiplyDigits(std::string_view left, std::string_view right)
{
    // A product has at most as many digits as both factors together. For 12 * 34 the columns are
    // 8, 10, 3 and 0, which settle to 408.
    std::vector<int> columns(left.size() + right.size());
    for (int leftPlace = 0; leftPlace < length(left); ++leftPlace) {
        for (int rightPlace = 0; rightPlace < length(right); ++rightPlace) {
            columns[leftPlace + rightPlace] += digitAt(left, leftPlace) * digitAt(right, rightPlace);
        }
    }
    return settle(columns);
}

// Long division that drops the final remainder: 156 by 12 gives the digits 0, 1, 3 and so 13. The
// divisor must not be zero, or the inner loop would never end.
std::string divideDigits(std::string_view dividend, std::string_view divisor)
{
    std::string quotient;
    std::string remainder;
    for (const char next : dividend) {
        remainder = withoutLeadingZeros(remainder + next);
        int digit = 0;
        for (; compareDigits(remainder, divisor) >= 0; ++digit) {
            remainder = subtractDigits(remainder, divisor);
        }
        quotient.push_back(digitCharacter(digit));
    }
    return withoutLeadingZeros(std::move(quotient));
}

/// Whether the magnitude grows when the `dropped` digits, which do not end in a zero, are cut off.
bool roundsAway(Rounding rounding, bool negative, std::string_view kept, std::string_view dropped)
{
    // Dropped digits compare as fractions, character by character: "49" is below "5" and "51"
    // above it. As they have no trailing zero, "5" alone is an exact half; `halfEven` then turns
    // 2.5 into 2 and 3.5 into 4.
    constexpr std::string_view half = "5";
    switch (rounding) {
    case Rounding::down: return negative;
    case Rounding::up: return !negative;
    case Rounding::towardZero: return false;
    case Rounding::halfUp: return dropped >= half;
    case Rounding::halfEven: return dropped == half ? digitAt(kept, 0) % 2 != 0 : dropped > half;
    }
    std::unreachable();
}

std::string paddedTo(std::string digits, int width)
{
    digits.insert(0, std::max(0, width - length(digits)), '0');
    return digits;
}

} // namespace

Decimal::Decimal(bool negative, std::string digits, int exponent)
{
    // Skips the sign of a printed integer along with the zeros.
    const auto first = digits.find_first_not_of("-0");
    if (first == std::string::npos) {
        return;
    }
    // Each zero cut from the end raises the exponent: "0120" with exponent -2 becomes "12" with
    // exponent -1, which is still 1.2.
    const auto end = digits.find_last_not_of('0') + 1;
    m_negative = negative;
    m_digits = digits.substr(first, end - first);
    m_exponent = exponent + static_cast<int>(digits.size() - end);
}

std::optional<Decimal> Decimal::parse(const QString& text)
{
    // The lookahead demands a digit, so ".5" and "5." pass but "." does not. At most six digits of
    // power keep `toInt` from overflowing.
    static const QRegularExpression syntax(QStringLiteral(
        R"(\A(?<sign>[+-]?)(?=\.?[0-9])(?<whole>[0-9]*)(?:\.(?<fraction>[0-9]*))?(?:[eE](?<power>[+-]?[0-9]{1,6}))?\z)"));
    if (text.size() > maxTextLength) {
        return std::nullopt;
    }
    const auto match = syntax.match(text);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    const std::string fraction = match.captured("fraction").toStdString();
    // Joining the fraction to the whole part lowers the exponent by its length: "12.50e1" gives
    // 1250 with exponent -1, which is 125.
    const Decimal number(match.captured("sign") == u'-', match.captured("whole").toStdString() + fraction,
                         match.captured("power").toInt() - length(fraction));
    if (number.m_exponent < -maxPlaces || number.m_exponent + length(number.m_digits) > maxPlaces) {
        return std::nullopt;
    }
    return number;
}

std::optional<Decimal> Decimal::fromDouble(double value)
{
    if (!std::isfinite(value)) {
        return std::nullopt;
    }
    // The shortest text that reads back as the same double turns 0.1 into exactly 0.1, not into
    // its long binary expansion.
    return parse(QString::number(value, 'e', QLocale::FloatingPointShortest));
}

Decimal Decimal::fromKopecks(std::int64_t kopecks)
{
    return Decimal(kopecks).timesPowerOfTen(-kopeckDigits);
}

QString Decimal::toString() const
{
    return toFixed(-m_exponent);
}

QString Decimal::toFixed(int fractionDigits, Rounding rounding) const
{
    const int places = std::max(0, fractionDigits);
    const Decimal shown = rounded(places, rounding);
    // One digit more than the places guarantees a zero before the point: 0.05 with two places is
    // "5", padded to "005" and printed as "0.05".
    QString text = QString::fromStdString(paddedTo(shown.digitsAt(-places), places + 1));
    if (places > 0) {
        text.insert(text.size() - places, '.');
    }
    return shown.m_negative ? '-' + text : text;
}

double Decimal::toDouble() const
{
    return toString().toDouble();
}

std::optional<std::int64_t> Decimal::toInt64() const
{
    bool fits = false;
    // A fraction prints a point and so fails to convert, as does a number beyond 64 bits; 2.0 is
    // stored as 2 and passes.
    const std::int64_t value = toString().toLongLong(&fits);
    return fits ? std::optional(value) : std::nullopt;
}

std::optional<std::int64_t> Decimal::toKopecks(Rounding rounding) const
{
    // Scaling first makes the kopecks whole digits: 1.005 becomes 100.5, which `halfUp` rounds to
    // 101 and `halfEven` to 100.
    return timesPowerOfTen(kopeckDigits).rounded(0, rounding).toInt64();
}

Decimal Decimal::abs() const
{
    return {false, m_digits, m_exponent};
}

Decimal Decimal::rounded(int fractionDigits, Rounding rounding) const
{
    const int droppedCount = -fractionDigits - m_exponent;
    if (isZero() || droppedCount <= 0) {
        return *this;
    }
    // Padding keeps the place of small digits: 0.06 rounded to a whole number drops "06", not "6",
    // which would count as more than half.
    const std::string digits = paddedTo(m_digits, droppedCount);
    const std::string kept = digits.substr(0, digits.size() - droppedCount);
    const bool grows = roundsAway(rounding, m_negative, kept, digits.substr(kept.size()));
    return {m_negative, grows ? addDigits(kept, "1") : kept, -fractionDigits};
}

Decimal Decimal::timesPowerOfTen(int power) const
{
    return {m_negative, m_digits, m_exponent + power};
}

std::optional<Decimal> Decimal::dividedBy(const Decimal& divisor) const
{
    if (divisor.isZero()) {
        return std::nullopt;
    }
    // Enough zeros are appended to the dividend for at least 38 quotient digits, whatever the
    // divisor's length. Digits beyond 38 are cut off, not rounded, and `cut` restores their weight
    // in the exponent.
    const int shift = quotientDigits + length(divisor.m_digits);
    const std::string quotient = divideDigits(digitsAt(m_exponent - shift), divisor.m_digits);
    const int cut = std::max(0, length(quotient) - quotientDigits);
    return Decimal(m_negative != divisor.m_negative, quotient.substr(0, quotientDigits),
                   m_exponent - divisor.m_exponent - shift + cut);
}

std::string Decimal::digitsAt(int exponent) const
{
    // The exponent must not exceed `m_exponent`, or the count of zeros would be negative; callers
    // pass the lower of two exponents or round first.
    return isZero() ? std::string() : m_digits + std::string(m_exponent - exponent, '0');
}

Decimal Decimal::operator-() const
{
    return {!m_negative, m_digits, m_exponent};
}

Decimal& Decimal::operator+=(const Decimal& other)
{
    return *this = *this + other;
}

Decimal& Decimal::operator-=(const Decimal& other)
{
    return *this = *this - other;
}

Decimal operator+(const Decimal& left, const Decimal& right)
{
    // The lower exponent loses no digits: 1.5 + 0.25 becomes 150 + 25 with exponent -2, which is
    // 1.75.
    const int exponent = std::min(left.m_exponent, right.m_exponent);
    const std::string leftDigits = left.digitsAt(exponent);
    const std::string rightDigits = right.digitsAt(exponent);
    if (left.m_negative == right.m_negative) {
        return {left.m_negative, addDigits(leftDigits, rightDigits), exponent};
    }
    // Subtracts the smaller magnitude from the larger, because `settle` cannot take a negative
    // total; the larger operand gives the sign.
    if (compareDigits(leftDigits, rightDigits) >= 0) {
        return {left.m_negative, subtractDigits(leftDigits, rightDigits), exponent};
    }
    return {right.m_negative, subtractDigits(rightDigits, leftDigits), exponent};
}

Decimal operator-(const Decimal& left, const Decimal& right)
{
    return left + -right;
}

Decimal operator*(const Decimal& left, const Decimal& right)
{
    return {left.m_negative != right.m_negative, multiplyDigits(left.m_digits, right.m_digits),
            left.m_exponent + right.m_exponent};
}

Decimal operator/(const Decimal& left, const Decimal& right)
{
    // Zero divisors are treated as a programming error here; use `dividedBy` where the divisor may
    // be zero.
    const auto quotient = left.dividedBy(right);
    if (!quotient) {
        programmingError("A decimal was divided by zero");
    }
    return *quotient;
}

std::strong_ordering operator<=>(const Decimal& left, const Decimal& right)
{
    // The exact difference makes numbers equal only when their values are, with no tolerance.
    const Decimal difference = left - right;
    if (difference.isZero()) {
        return std::strong_ordering::equal;
    }
    return difference.m_negative ? std::strong_ordering::less : std::strong_ordering::greater;
}

} // namespace parvelo
