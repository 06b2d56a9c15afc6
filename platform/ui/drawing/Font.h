#pragma once

#include <QFont>
#include <QString>
#include <QStringView>
#include <optional>
#include <vector>

namespace parvelo::ui {

enum class FontWeight { light = 300, regular = 400, medium = 500, semibold = 600, bold = 700, heavy = 800 };

inline constexpr int defaultFontSize = 17;

/// Inter, or the desktop's sans-serif where that is missing. A point is one device-independent pixel, so the
/// size reads back as `pixelSize()`.
[[nodiscard]] QFont systemFont(double size, FontWeight weight = FontWeight::regular);

/// An installed font by its family ("Inter") or its family and style ("Inter-Bold"); none when there is no such font.
[[nodiscard]] std::optional<QFont> namedFont(const QString& name, double size);

[[nodiscard]] QFont withSize(QFont font, double size);

// A character that a font lacks has Qt look through every installed font for it, once at each size of the font, loading
// each; on a desktop with many fonts that takes tens of milliseconds, in vain for a script that no installed font is
// made for. So `TextBlock` lays a text that holds a character of such a script, and whose other characters its fonts
// have, out without that search, and draws those characters as the boxes that the search would have ended with, at
// every size and whatever fonts were loaded before.

/// Whether `text` holds a character of a script that no installed font is made for; each script's fonts are looked up
/// once in a process.
[[nodiscard]] bool holdsScriptWithoutFont(QStringView text);

/// Whether `font` itself has a glyph for each character of `text` but those of scripts without a font and those that
/// are never drawn (joiners, marks of direction, line breaks).
[[nodiscard]] bool hasOwnGlyphsFor(const QFont& font, QStringView text);

/// `font` without the search of other fonts for the characters that it lacks.
[[nodiscard]] QFont withoutFontSearch(QFont font);

/// A stretch of characters of one script, by its start and length in UTF-16 code units.
struct ScriptStretch {
    qsizetype start = 0;
    qsizetype length = 0;
    QChar::Script script = QChar::Script_Unknown;
};

/// The stretches of `text` in scripts that no installed font is made for.
[[nodiscard]] std::vector<ScriptStretch> stretchesWithoutFont(QStringView text);

/// A font of `font`'s size that draws every character as the box that Qt draws for a character of `script` once no
/// installed font has been found for it.
[[nodiscard]] QFont boxesFor(QFont font, QChar::Script script);

/// The height of one line of text, rounded up.
[[nodiscard]] int lineHeight(const QFont& font);

} // namespace parvelo::ui
