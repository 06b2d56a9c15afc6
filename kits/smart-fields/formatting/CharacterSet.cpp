/*
 * Builds sets of scalars out of predicates and tests or filters texts with them. Each set holds
 * one function, and inverted and united wrap the functions of existing sets in a new one, so a
 * combined set asks its parts on each lookup.
 */
#include "kits/smart-fields/formatting/CharacterSet.h"

#include <QChar>
#include <QList>
#include <algorithm>
#include <utility>

namespace parvelo::fields {

CharacterSet::CharacterSet(Predicate contains)
    : m_contains(std::move(contains))
{
}

CharacterSet CharacterSet::of(const QString& characters)
{
    return CharacterSet([scalars = characters.toUcs4()](char32_t scalar) { return scalars.contains(scalar); });
}

CharacterSet CharacterSet::decimalDigits()
{
    return CharacterSet([](char32_t scalar) { return QChar::isDigit(scalar); });
}

CharacterSet CharacterSet::letters()
{
    return CharacterSet([](char32_t scalar) { return QChar::isLetter(scalar) || QChar::isMark(scalar); });
}

CharacterSet CharacterSet::all()
{
    return CharacterSet([](char32_t) { return true; });
}

CharacterSet CharacterSet::inverted() const
{
    // Captured by value, so the new set stays valid after this one is gone.
    return CharacterSet([set = *this](char32_t scalar) { return !set.contains(scalar); });
}

CharacterSet CharacterSet::united(const CharacterSet& other) const
{
    return CharacterSet(
        [set = *this, other](char32_t scalar) { return set.contains(scalar) || other.contains(scalar); });
}

bool CharacterSet::containsAnyOf(const QString& text) const
{
    // An empty text gives false, even for the set of all scalars.
    return std::ranges::any_of(text.toStdU32String(), m_contains);
}

QString CharacterSet::filter(const QString& text) const
{
    // Works in UTF-32, so that a surrogate pair is kept or dropped whole.
    auto scalars = text.toStdU32String();
    std::erase_if(scalars, [this](char32_t scalar) { return !contains(scalar); });
    return QString::fromStdU32String(scalars);
}

} // namespace parvelo::fields
