#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace parvelo::tds {

/// The highest counter that three digits hold: a challenge has at most a thousand requests, numbered from 0.
inline constexpr std::int64_t lastChallengeCounter = 999;

/// A message counter of a challenge as the protocol writes it: three decimal digits, "000" for the first message.
/// None for a value that three digits do not hold.
[[nodiscard]] std::optional<QString> formatChallengeCounter(std::int64_t value);

/// None unless `text` is written so: "1", "+001", "-000" and "0001" are no counters.
[[nodiscard]] std::optional<std::int64_t> parseChallengeCounter(const QString& text);

} // namespace parvelo::tds
