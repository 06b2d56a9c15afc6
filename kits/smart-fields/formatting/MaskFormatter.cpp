/*
 * Walks the mask and the text side by side, one grapheme at a time. A placeholder symbol looks up
 * its character set in a fixed table, and any other symbol is a literal. With the mask "__.__",
 * "123" becomes "12.3", while "12a" stops at the dot and gives "12".
 */
#include "kits/smart-fields/formatting/MaskFormatter.h"

#include "kits/smart-fields/formatting/CharacterSet.h"
#include "platform/core/text/Graphemes.h"

#include <QStringList>
#include <algorithm>
#include <array>
#include <utility>

namespace parvelo::fields {

namespace {

struct Placeholder {
    QString knownSymbol;
    CharacterSet knownSet;
};

const auto& placeholders()
{
    static const std::array table{
        Placeholder{"_", CharacterSet::decimalDigits()},
        Placeholder{"#", CharacterSet::letters()},
        Placeholder{"?", CharacterSet::all()},
    };
    return table;
}

/// Null for a literal.
const CharacterSet* charactersFor(const QString& symbol)
{
    const auto found = std::ranges::find(placeholders(), symbol, &Placeholder::knownSymbol);
    return found != placeholders().end() ? &found->knownSet : nullptr;
}

} // namespace

MaskFormatter::MaskFormatter(QString mask)
    : m_mask(std::move(mask))
{
}

TextFormattingResult MaskFormatter::format(const QString& text)
{
    QStringList remaining = graphemes(text);
    QString result;
    for (const QString& symbol : graphemes(m_mask)) {
        // Literals are added only when a character follows, so "12" stays "12" without the dot.
        if (remaining.isEmpty()) {
            break;
        }
        const QString next = remaining.first();
        const CharacterSet* accepted = charactersFor(symbol);
        const bool fits = accepted ? accepted->containsAnyOf(next) : isAcceptableAtLiteral(next);
        if (!fits) {
            break;
        }
        // A literal that the text already has is taken from it, so "12.3" does not get a second
        // dot.
        const bool takesCharacter = accepted || next == symbol;
        result += takesCharacter ? remaining.takeFirst() : symbol;
    }
    // Completed even when the text was cut short or does not fill the mask.
    return TextFormattingResult::completed(result);
}

bool MaskFormatter::isAcceptableAtLiteral(const QString& character) const
{
    if (character.toUcs4().size() != 1) {
        return false;
    }
    const auto takesCharacter = [&](const Placeholder& placeholder) {
        return m_mask.contains(placeholder.knownSymbol) && placeholder.knownSet.containsAnyOf(character);
    };
    // The whole mask counts, not just the part still ahead: a character passes if it occurs
    // anywhere in the mask or suits one of its placeholders.
    return m_mask.contains(character) || std::ranges::any_of(placeholders(), takesCharacter);
}

} // namespace parvelo::fields
