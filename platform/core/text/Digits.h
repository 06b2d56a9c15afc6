#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace parvelo {

/// Only "0" to "9", where `QChar::isDigit` takes the digits of every script.
[[nodiscard]] constexpr bool isAsciiDigit(QChar character)
{
    return character >= u'0' && character <= u'9';
}

/// True if the text is not empty and has nothing but ASCII digits.
[[nodiscard]] bool isAllDigits(const QString& text);
/// The ASCII digits of the text.
[[nodiscard]] QString digitsOnly(const QString& text);
/// An optional sign and ASCII digits, with no white space; nothing on overflow.
[[nodiscard]] std::optional<std::int64_t> parseInteger(const QString& text);

} // namespace parvelo
