#pragma once

#include <QString>
#include <QStringList>

namespace parvelo {

/// The characters as a reader sees them: an emoji, or a letter with its accents, is one.
[[nodiscard]] QStringList graphemes(const QString& text);
[[nodiscard]] int graphemeCount(const QString& text);
/// Stops counting past `count`, so that a long text costs no more than a short one.
[[nodiscard]] bool hasMoreGraphemesThan(const QString& text, int count);
/// Whether the text has more characters than `count`, or one of more code units than `maxSize`. It reads no further
/// than one character more of that size would reach, so that its cost is bounded whatever the text.
[[nodiscard]] bool hasMoreOrLargerGraphemesThan(const QString& text, int count, qsizetype maxSize);
/// At most the first or last `count` such characters.
[[nodiscard]] QString graphemePrefix(const QString& text, int count);
[[nodiscard]] QString graphemeSuffix(const QString& text, int count);

} // namespace parvelo
