/*
 * Checks exact decimal arithmetic, its conversion to whole kopecks and the way numbers are
 * printed. Values are built from text where a double could not hold them exactly. Results that do
 * not exist or do not fit come back as an empty optional, so the tests compare with nullopt at the
 * edges of the range.
 */
#include "platform/core/Decimal.h"
#include "platform/core/text/NumberFormat.h"

#include <gmock/gmock.h>
#include <limits>
#include <random>

namespace parvelo {
namespace {

Decimal number(const char* text)
{
    return Decimal::parse(text).value();
}

TEST(Decimal, ParsesAndPrintsExactly)
{
    // Printing gives one form for each value: no plus sign, exponent or trailing zeros, and no
    // minus on zero.
    const std::pair<const char*, const char*> cases[] = {
        {"1000000.01", "1000000.01"}, {"-0.00", "0"}, {"+001.50", "1.5"}, {".5", "0.5"}, {"12e3", "12000"},
        {"-1.5E-3", "-0.0015"},
    };
    for (const auto& [text, printed] : cases) {
        EXPECT_EQ(number(text).toString(), printed);
    }
    EXPECT_EQ(Decimal::fromDouble(19.99), number("19.99"));
    EXPECT_EQ(Decimal::fromDouble(std::numeric_limits<double>::infinity()), std::nullopt);
}

TEST(Decimal, RefusesWhatIsNotANumber)
{
    for (const char* text : {"", ".", "-", "1,5", " 1", "1\n", "1e", "1.2.3", "NaN", "١", "1e999999", "1e-401"}) {
        EXPECT_EQ(Decimal::parse(text), std::nullopt) << text;
    }
}

TEST(Decimal, ConvertsToKopecksAndReportsOverflow)
{
    EXPECT_EQ(number("19.99").toKopecks(), 1999);
    EXPECT_EQ(number("0.019").toKopecks(Rounding::down), 1);
    // The largest 64-bit count of kopecks, 9223372036854775807, still fits; one kopeck more does
    // not. The negative side reaches one further.
    EXPECT_EQ(number("92233720368547758.07").toKopecks(), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(number("-92233720368547758.08").toKopecks(), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(number("92233720368547758.08").toKopecks(), std::nullopt);
}

TEST(Decimal, RoundsInEveryMode)
{
    struct Case {
        const char* value;
        int down, up, towardZero, halfUp, halfEven;
    };
    // The signs and ties tell the modes apart: -2.5 goes down to -3, up to -2, and halfUp takes it
    // away from zero to -3. Only an exact tie looks for the even digit, so 2.501 becomes 3.
    const Case cases[] = {
        {"2.5", 2, 3, 2, 3, 2},   {"3.5", 3, 4, 3, 4, 4},  {"-2.5", -3, -2, -2, -3, -2},
        {"2.501", 2, 3, 2, 3, 3}, {"0.05", 0, 1, 0, 0, 0}, {"99.9", 99, 100, 99, 100, 100},
        {"7", 7, 7, 7, 7, 7},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.value);
        const Decimal value = number(expected.value);
        EXPECT_EQ(value.rounded(0, Rounding::down), expected.down);
        EXPECT_EQ(value.rounded(0, Rounding::up), expected.up);
        EXPECT_EQ(value.rounded(0, Rounding::towardZero), expected.towardZero);
        EXPECT_EQ(value.rounded(0, Rounding::halfUp), expected.halfUp);
        EXPECT_EQ(value.rounded(0, Rounding::halfEven), expected.halfEven);
    }
    // A value that rounds to zero loses its minus.
    EXPECT_EQ(number("-0.001").toFixed(2), "0.00");
}

TEST(Decimal, ArithmeticAgreesWithWholeKopecks)
{
    // The fixed seed makes a failure repeatable.
    std::mt19937 random(1);
    std::uniform_int_distribution<std::int64_t> amounts(-10'000'000, 10'000'000);
    for (int round = 0; round < 300; ++round) {
        const std::int64_t left = amounts(random);
        // The division is done before the bitwise or, which sets the lowest bit, so the divisor is
        // odd and never zero. Later rounds get smaller divisors and so larger quotients.
        const std::int64_t right = amounts(random) / (round + 1) | 1;
        const Decimal a = Decimal::fromKopecks(left);
        const Decimal b = Decimal::fromKopecks(right);
        ASSERT_EQ((a + b).toKopecks(), left + right);
        ASSERT_EQ((a - b).toKopecks(), left - right);
        // Each factor is a hundredth, so the product counts ten-thousandths: 0.03 * 0.05 is
        // 0.0015, and four places restore 15.
        ASSERT_EQ((a * b).timesPowerOfTen(4).toInt64(), left * right);
        ASSERT_EQ((a / b).rounded(0, Rounding::towardZero).toInt64(), left / right);
        ASSERT_EQ(a < b, left < right);
    }
}

TEST(Decimal, DividesTo38DigitsAndNotByZero)
{
    EXPECT_EQ(number("100.01") / 4, number("25.0025"));
    // The last digit stays 6, so the quotient is cut off, not rounded.
    EXPECT_EQ((Decimal(2) / 3).toString(), "0." + QString(38, u'6'));
    EXPECT_EQ(Decimal() / 3, Decimal());
    EXPECT_EQ(Decimal(1).dividedBy(0), std::nullopt);
}

TEST(NumberFormat, GroupsAndTrimsTheRussianWay)
{
    EXPECT_EQ(formatNumber(number("-1234567.50")), "-1\u00A0234\u00A0567,5");
    // Rounding carries into a fourth digit, which then needs a group separator.
    EXPECT_EQ(formatNumber(number("999.999")), "1\u00A0000");
    EXPECT_EQ(formatNumber(100, {.minimumFractionDigits = 2}), "100,00");
}

} // namespace
} // namespace parvelo
