/*
 * Converts counters between numbers and fixed-width text, with 7 becoming "007" and back.
 */
#include "tds/messages/ChallengeCounter.h"

#include "platform/core/text/Regex.h"

namespace parvelo::tds {

namespace {

constexpr int counterDigits = 3;

} // namespace

std::optional<QString> formatChallengeCounter(std::int64_t value)
{
    if (value < 0 || value > lastChallengeCounter) {
        return std::nullopt;
    }
    return QString::number(value).rightJustified(counterDigits, u'0');
}

std::optional<std::int64_t> parseChallengeCounter(const QString& text)
{
    // Admitting exactly three ASCII digits first means that the conversion below can neither fail
    // nor overflow.
    if (!matchesWhole(text, "[0-9]{3}")) {
        return std::nullopt;
    }
    return text.toLongLong();
}

} // namespace parvelo::tds
