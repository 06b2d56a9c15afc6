#include "platform/ui/text/Mask.h"

#include "platform/core/ProgrammingError.h"
#include "platform/core/text/Digits.h"

#include <algorithm>
#include <span>

namespace parvelo::ui {

std::optional<Mask::Element> Mask::Element::slot(QChar symbol)
{
    switch (symbol.unicode()) {
    case u'0': return Element{Kind::digit};
    case u'A': return Element{Kind::letter};
    case u'_': return Element{Kind::letterOrDigit};
    case u'9': return Element{.kind = Kind::digit, .isOptional = true};
    case u'a': return Element{.kind = Kind::letter, .isOptional = true};
    case u'-': return Element{.kind = Kind::letterOrDigit, .isOptional = true};
    default: return std::nullopt;
    }
}

bool Mask::Element::accepts(QChar character) const
{
    switch (kind) {
    case Kind::digit: return isAsciiDigit(character);
    case Kind::letter: return character.isLetter();
    case Kind::letterOrDigit: return character.isLetter() || isAsciiDigit(character);
    case Kind::literal: break;
    }
    return character == literal;
}

std::optional<Mask> Mask::compile(const QString& format)
{
    Mask mask;
    mask.m_format = format;
    bool isInBrackets = false;
    for (const QChar symbol : format) {
        if (symbol == (isInBrackets ? u']' : u'[')) {
            isInBrackets = !isInBrackets;
            continue;
        }
        const auto element = isInBrackets ? Element::slot(symbol) : Element{.literal = symbol};
        if (!element || symbol == u']') {
            return std::nullopt;
        }
        mask.m_elements.push_back(*element);
    }
    return isInBrackets ? std::nullopt : std::optional(mask);
}

Mask Mask::of(const QString& format)
{
    const auto mask = compile(format);
    if (!mask) {
        programmingError(QStringLiteral("Invalid mask format: %1").arg(format));
    }
    return *mask;
}

MaskResult Mask::apply(const CaretString& input, bool autocomplete) const
{
    MaskResult result;
    std::span<const Element> rest = m_elements;
    for (int index = 0; index < input.text.size(); ++index) {
        consume(input.text[index], rest, result);
        if (index < input.caret) {
            result.formatted.caret = static_cast<int>(result.formatted.text.size());
        }
    }
    if (autocomplete && input.caret >= input.text.size()) {
        for (; !rest.empty() && rest.front().isLiteral(); rest = rest.subspan(1)) {
            result.formatted.text += rest.front().literal;
        }
        result.formatted.caret = static_cast<int>(result.formatted.text.size());
    }
    result.isComplete = std::ranges::all_of(rest, &Element::canBePassed);
    return result;
}

void Mask::consume(QChar character, std::span<const Element>& rest, MaskResult& result)
{
    const auto place = std::ranges::find_if(
        rest, [&](const Element& element) { return element.accepts(character) || !element.canBePassed(); });
    if (place == rest.end() || !place->accepts(character)) {
        --result.affinity;
        return;
    }
    for (const Element& passed : std::span(rest.begin(), place)) {
        if (passed.isLiteral()) {
            result.formatted.text += passed.literal;
            --result.affinity;
        }
    }
    result.formatted.text += character;
    if (!place->isLiteral()) {
        result.extractedValue += character;
    }
    ++result.affinity;
    rest = {place + 1, rest.end()};
}

} // namespace parvelo::ui
