#pragma once

#include <QString>

#include <compare>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>

namespace parvelo {

/// How a value is cut to fewer digits.
enum class Rounding {
    down, ///< Towards minus infinity.
    up,   ///< Towards plus infinity.
    towardZero,
    halfUp,   ///< To the nearest; a tie goes away from zero.
    halfEven, ///< To the nearest; a tie goes to the even digit.
};

/// An exact decimal number, for money. Sums and products are exact; a quotient is cut after 38
/// significant digits. Trailing zeros are not kept: 1.50 is 1.5.
class Decimal {
public:
    Decimal() = default;

    template <std::integral Integer>
    requires(!std::same_as<Integer, bool>) Decimal(Integer value)
        : Decimal(value < Integer{}, std::to_string(value), 0)
    {
    }

    /// Reads the whole text: a sign, ASCII digits with a "." and an exponent, each optional.
    /// Refuses anything else, and numbers with digits more than 400 places from the point.
    [[nodiscard]] static std::optional<Decimal> parse(const QString& text);
    /// The shortest decimal that reads back as `value`; nothing for NaN and infinities.
    [[nodiscard]] static std::optional<Decimal> fromDouble(double value);
    [[nodiscard]] static Decimal fromKopecks(std::int64_t kopecks);

    /// Plain notation with a "." and no exponent: "-1000000.01".
    [[nodiscard]] QString toString() const;
    /// With exactly `fractionDigits` digits after the point.
    [[nodiscard]] QString toFixed(int fractionDigits, Rounding rounding = Rounding::halfEven) const;
    [[nodiscard]] double toDouble() const;
    /// Nothing if the number has a fraction or does not fit.
    [[nodiscard]] std::optional<std::int64_t> toInt64() const;
    /// Roubles as whole kopecks; nothing if they do not fit.
    [[nodiscard]] std::optional<std::int64_t> toKopecks(Rounding rounding = Rounding::halfEven) const;

    [[nodiscard]] bool isZero() const { return m_digits.empty(); }
    [[nodiscard]] bool isNegative() const { return m_negative; }
    [[nodiscard]] bool isInteger() const { return m_exponent >= 0; }

    [[nodiscard]] Decimal abs() const;
    [[nodiscard]] Decimal rounded(int fractionDigits, Rounding rounding) const;
    [[nodiscard]] Decimal timesPowerOfTen(int power) const;
    /// Nothing for a zero divisor.
    [[nodiscard]] std::optional<Decimal> dividedBy(const Decimal& divisor) const;

    Decimal operator-() const;
    Decimal& operator+=(const Decimal& other);
    Decimal& operator-=(const Decimal& other);

    friend Decimal operator+(const Decimal& left, const Decimal& right);
    friend Decimal operator-(const Decimal& left, const Decimal& right);
    friend Decimal operator*(const Decimal& left, const Decimal& right);
    /// A zero divisor is a programming error: use `dividedBy` when it comes from outside.
    friend Decimal operator/(const Decimal& left, const Decimal& right);

    friend bool operator==(const Decimal& left, const Decimal& right) = default;
    friend std::strong_ordering operator<=>(const Decimal& left, const Decimal& right);

private:
    Decimal(bool negative, std::string digits, int exponent);

    /// The magnitude as a whole number of units of 10^`exponent`, which must not lose digits.
    [[nodiscard]] std::string digitsAt(int exponent) const;

    bool m_negative = false;
    /// Without leading or trailing zeros; empty for zero.
    std::string m_digits;
    int m_exponent = 0;
};

} // namespace parvelo
