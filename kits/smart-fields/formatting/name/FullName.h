#pragma once

#include <QString>
#include <optional>

namespace parvelo::fields {

enum class FullNameComponentType { lastName, firstName, patronomyc };

struct FullName {
    QString lastName;
    QString firstName;
    QString patronomyc;

    /// Needs exactly three pieces between no-break spaces; an ordinary space may stand inside a piece.
    [[nodiscard]] static std::optional<FullName> fromText(const QString& text);
    /// All three parts, empty ones too, between no-break spaces.
    [[nodiscard]] QString text() const;

    [[nodiscard]] const QString& component(FullNameComponentType type) const;

    bool operator==(const FullName&) const = default;
};

} // namespace parvelo::fields
