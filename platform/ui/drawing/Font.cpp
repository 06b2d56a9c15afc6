/*
 * Makes fonts from sizes, weights and names, and finds out which characters can be drawn without
 * Qt searching the other installed fonts. The text checks share one walk over the characters and
 * one table that remembers, for each script, whether an installed font declares it. A caller can
 * first ask whether a text holds a script without a font and whether its font covers the rest,
 * then lay it out with the search off and draw the listed stretches in the box font.
 */
#include "platform/ui/drawing/Font.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QRawFont>
#include <QSet>
#include <QStringList>
#include <QtMath>
#include <algorithm>
#include <array>
#include <atomic>
#include <map>

namespace parvelo::ui {

namespace {

/// Inter is spaced for small sizes; this is its designer's tightening for body text.
constexpr double letterSpacingPercent = 98;

QFont smoothFont(const QStringList& families, double size)
{
    QFont font(families);
    font.setStyleHint(QFont::SansSerif, QFont::NoSubpixelAntialias);
    font.setHintingPreference(QFont::PreferVerticalHinting);
    return withSize(font, size);
}

// Spaces and case are ignored on both sides, so "DejaVuSans" finds "DejaVu Sans". The installed
// spelling is returned, because the font database is asked with it afterwards.
std::optional<QString> findByName(const QStringList& names, const QString& wanted)
{
    const auto key = [](QString name) { return name.remove(u' ').toLower(); };
    const auto found = std::ranges::find(names, key(wanted), key);
    return found == names.end() ? std::nullopt : std::optional(*found);
}

std::optional<FontWeight> systemFontWeight(const QString& name)
{
    using enum FontWeight;
    static const std::map<QString, FontWeight> weights{
        {"System", regular},           {"System-Light", light}, {"System-Medium", medium},
        {"System-Semibold", semibold}, {"System-Bold", bold},   {"System-Heavy", heavy},
    };
    const auto found = weights.find(name);
    return found == weights.end() ? std::nullopt : std::optional(found->second);
}

/// The writing system that fonts declare for a script; none where a script has several or is shared by all.
std::optional<QFontDatabase::WritingSystem> writingSystemOf(QChar::Script script)
{
    using enum QFontDatabase::WritingSystem;
    switch (script) {
    case QChar::Script_Latin: return Latin;
    case QChar::Script_Greek: return Greek;
    case QChar::Script_Cyrillic: return Cyrillic;
    case QChar::Script_Armenian: return Armenian;
    case QChar::Script_Hebrew: return Hebrew;
    case QChar::Script_Arabic: return Arabic;
    case QChar::Script_Syriac: return Syriac;
    case QChar::Script_Thaana: return Thaana;
    case QChar::Script_Devanagari: return Devanagari;
    case QChar::Script_Bengali: return Bengali;
    case QChar::Script_Gurmukhi: return Gurmukhi;
    case QChar::Script_Gujarati: return Gujarati;
    case QChar::Script_Oriya: return Oriya;
    case QChar::Script_Tamil: return Tamil;
    case QChar::Script_Telugu: return Telugu;
    case QChar::Script_Kannada: return Kannada;
    case QChar::Script_Malayalam: return Malayalam;
    case QChar::Script_Sinhala: return Sinhala;
    case QChar::Script_Thai: return Thai;
    case QChar::Script_Lao: return Lao;
    case QChar::Script_Tibetan: return Tibetan;
    case QChar::Script_Myanmar: return Myanmar;
    case QChar::Script_Georgian: return Georgian;
    case QChar::Script_Khmer: return Khmer;
    case QChar::Script_Hangul: return Korean;
    // Both kana share one writing system, so a font declared for Japanese serves either.
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana: return Japanese;
    case QChar::Script_Ogham: return Ogham;
    case QChar::Script_Runic: return Runic;
    case QChar::Script_Nko: return Nko;
    // A script without an answer here, such as Han or the common punctuation, is later treated as
    // having a font, so it is never drawn as boxes on this ground.
    default: return std::nullopt;
    }
}

bool hasNoFont(QChar::Script script)
{
    // The table starts zeroed, so `unknown` must stay the first enumerator.
    enum Known : signed char { unknown, withFont, withoutFont };
    static std::array<std::atomic<Known>, QChar::ScriptCount> known{};
    std::atomic<Known>& entry = known.at(script);
    if (entry.load(std::memory_order_relaxed) == unknown) {
        const auto system = writingSystemOf(script);
        // Two threads may both find the entry unknown and look it up, but they store the same kind
        // of answer. Nothing else is published through the entry, so relaxed order is enough.
        entry.store(!system || !QFontDatabase::families(*system).isEmpty() ? withFont : withoutFont,
                    std::memory_order_relaxed);
    }
    return entry.load(std::memory_order_relaxed) == withoutFont;
}

// A font may lack a glyph for these without any effect on the drawn text: a zero width joiner is
// Other_Format and a newline is Other_Control.
bool isNeverDrawn(char32_t character)
{
    switch (QChar::category(character)) {
    case QChar::Other_Format:
    case QChar::Other_Control:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph: return true;
    default: return false;
    }
}

/// Calls `use` with each character of `text` until it answers false; whether it never did.
template <typename Use>
bool eachCharacter(QStringView text, Use use)
{
    for (qsizetype index = 0; index < text.size(); ++index) {
        char32_t character = text[index].unicode();
        // A surrogate without its partner is passed on as it is and counts as one code unit. A
        // proper pair becomes one character, and the extra step skips its second half.
        if (QChar::isHighSurrogate(character) && index + 1 < text.size() && text[index + 1].isLowSurrogate()) {
            character = QChar::surrogateToUcs4(text[index].unicode(), text[index + 1].unicode());
            ++index;
        }
        if (!use(character)) {
            return false;
        }
    }
    return true;
}

} // namespace

QFont systemFont(double size, FontWeight weight)
{
    QFont font = smoothFont({QStringLiteral("Inter"), QStringLiteral("sans-serif")}, size);
    font.setWeight(static_cast<QFont::Weight>(weight));
    font.setLetterSpacing(QFont::PercentageSpacing, letterSpacingPercent);
    return font;
}

std::optional<QFont> namedFont(const QString& name, double size)
{
    // The "System" names are settled before the database is asked, so they win over an installed
    // family of the same name.
    if (const auto weight = systemFontWeight(name)) {
        return systemFont(size, *weight);
    }
    const QStringList families = QFontDatabase::families();
    // The whole name is tried as a family first, so a family with a hyphen in its own name is
    // found before the name is split.
    if (const auto family = findByName(families, name)) {
        return smoothFont({*family}, size);
    }
    // The split is at the last hyphen: "DejaVuSans-Bold" gives the family part "DejaVuSans" and
    // the style part "Bold".
    const auto family = findByName(families, name.section(u'-', 0, -2));
    const auto style = family ? findByName(QFontDatabase::styles(*family), name.section(u'-', -1)) : std::nullopt;
    if (!style) {
        return std::nullopt;
    }
    QFont font = smoothFont({*family}, size);
    font.setWeight(static_cast<QFont::Weight>(QFontDatabase::weight(*family, *style)));
    font.setItalic(QFontDatabase::italic(*family, *style));
    return font;
}

QFont withSize(QFont font, double size)
{
    // Pixel sizes are whole and must be above zero: 16.5 becomes 17, and 0.2 becomes 1.
    font.setPixelSize(std::max(1, qRound(size)));
    return font;
}

bool holdsScriptWithoutFont(QStringView text)
{
    // The walk stops at the first character whose script has no font, and that early stop is what
    // makes the answer true. An empty text gives false.
    return !eachCharacter(text, [](char32_t character) { return !hasNoFont(QChar::script(character)); });
}

bool hasOwnGlyphsFor(const QFont& font, QStringView text)
{
    // With merging off, the metrics answer for this font and not for others that Qt would bring
    // in.
    const QFontMetricsF metrics(withoutFontSearch(font));
    // A long text repeats few characters; each is looked up once.
    QSet<char32_t> found;
    return eachCharacter(text, [&](char32_t character) {
        if (found.contains(character) || isNeverDrawn(character) || hasNoFont(QChar::script(character))) {
            return true;
        }
        if (!metrics.inFontUcs4(character)) {
            return false;
        }
        found.insert(character);
        return true;
    });
}

QFont withoutFontSearch(QFont font)
{
    // The flag is added to the strategy already set, so the choice of antialiasing survives.
    font.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::NoFontMerging));
    // Qt finds a font's faces script by script and keeps them; were the first script it is laid out in one that the
    // font lacks, every other script would get the empty face that it found for that one.
    [[maybe_unused]] const double height = QFontMetricsF(font).height();
    return font;
}

std::vector<ScriptStretch> stretchesWithoutFont(QStringView text)
{
    std::vector<ScriptStretch> stretches;
    qsizetype index = 0;
    eachCharacter(text, [&](char32_t character) {
        // Must match the steps of the walk, or the positions drift: a character above U+FFFF takes
        // two code units, any other takes one.
        const qsizetype length = QChar::requiresSurrogates(character) ? 2 : 1;
        const QChar::Script script = QChar::script(character);
        if (hasNoFont(script)) {
            // A stretch grows only while the script stays the same and no other character lies
            // between. With no Runic font, "a", two runes, a space and a rune give stretches at 1
            // with length 2 and at 4 with length 1.
            if (!stretches.empty() && stretches.back().script == script
                && stretches.back().start + stretches.back().length == index) {
                stretches.back().length += length;
            } else {
                stretches.push_back({index, length, script});
            }
        }
        index += length;
        return true;
    });
    return stretches;
}

QFont boxesFor(QFont font, QChar::Script script)
{
    // No family: Qt looks for any font made for the script, and finding none, gives the font its boxes for every
    // script, as long as the first script that it is asked for is that one.
    font.setFamilies({QString()});
    font.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::NoFontMerging));
    // Asking for the raw font makes this script the first one looked up, before the caller lays
    // out anything with the font.
    if (const auto system = writingSystemOf(script)) {
        [[maybe_unused]] const QRawFont boxes = QRawFont::fromFont(font, *system);
    }
    return font;
}

int lineHeight(const QFont& font)
{
    // Rounding up keeps a fractional height from being cut: 20.2 gives 21.
    return qCeil(QFontMetricsF(font).height());
}

} // namespace parvelo::ui
