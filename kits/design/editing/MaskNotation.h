#pragma once

#include "platform/ui/drawing/TextRange.h"

#include <QString>

namespace parvelo::design {

/// Masks are written with "_" for a digit or "*", "#" for a letter and "?" for any character; the rest are literals.
/// The raw text is what stands at the placeholders. Everything is counted in UTF-16 code units.
namespace mask_notation {

/// Where the masked text ends once the raw text has run out.
enum class Ending { afterFollowingLiterals, afterLastCharacter };

[[nodiscard]] bool isPlaceholder(QChar maskCharacter);
[[nodiscard]] bool fits(QChar character, QChar maskCharacter);
[[nodiscard]] int placeholderCount(const QString& mask);

/// Stops at the first character that does not fit. A literal takes up an equal raw character, unless `previousText`
/// showed that literal already.
[[nodiscard]] QString maskedText(const QString& raw, const QString& mask, Ending ending, const QString& previousText);
[[nodiscard]] QString rawText(const QString& text, const QString& mask);

/// The raw characters that an edit of `range` replaces. Deleting only literals takes the characters before them.
[[nodiscard]] ui::TextRange rawRange(ui::TextRange range, const QString& mask);

} // namespace mask_notation

} // namespace parvelo::design
