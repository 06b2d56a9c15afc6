/*
 * Tests, filters and parses text by ASCII digits alone.
 */
#include "platform/core/text/Digits.h"

#include <algorithm>

namespace parvelo {

bool isAllDigits(const QString& text)
{
    return !text.isEmpty() && std::ranges::all_of(text, isAsciiDigit);
}

QString digitsOnly(const QString& text)
{
    QString digits = text;
    digits.removeIf([](QChar character) { return !isAsciiDigit(character); });
    return digits;
}

std::optional<std::int64_t> parseInteger(const QString& text)
{
    const bool hasSign = text.startsWith(u'-') || text.startsWith(u'+');
    // The sign is cut off first, so "-" alone leaves an empty text and is refused. " 5" fails here
    // too, though toLongLong would take it.
    if (!isAllDigits(hasSign ? text.sliced(1) : text)) {
        return std::nullopt;
    }
    bool fits = false;
    const std::int64_t value = text.toLongLong(&fits);
    return fits ? std::optional(value) : std::nullopt;
}

} // namespace parvelo
