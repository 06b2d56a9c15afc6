#pragma once

#include <QString>
#include <functional>

namespace parvelo::fields {

/// A set of Unicode scalars.
class CharacterSet {
public:
    using Predicate = std::function<bool(char32_t)>;

    explicit CharacterSet(Predicate contains);

    [[nodiscard]] static CharacterSet of(const QString& characters);
    /// The digits of every script.
    [[nodiscard]] static CharacterSet decimalDigits();
    /// Letters and the marks that combine with them.
    [[nodiscard]] static CharacterSet letters();
    [[nodiscard]] static CharacterSet all();

    [[nodiscard]] CharacterSet inverted() const;
    [[nodiscard]] CharacterSet united(const CharacterSet& other) const;

    [[nodiscard]] bool contains(char32_t scalar) const { return m_contains(scalar); }
    [[nodiscard]] bool containsAnyOf(const QString& text) const;
    /// The text without the scalars that are not in the set.
    [[nodiscard]] QString filter(const QString& text) const;

private:
    Predicate m_contains;
};

} // namespace parvelo::fields
