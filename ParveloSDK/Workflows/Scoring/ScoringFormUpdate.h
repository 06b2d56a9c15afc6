#pragma once

#include <QDateTime>
#include <QString>
#include <optional>
#include <variant>

namespace parvelo {

/// What the backend knows of the customer. A value that is present cannot be edited.
struct FixedScoringData {
    QString firstName;
    QString lastName;
    std::optional<QString> middleName;
    std::optional<QDateTime> birthdate;
    std::optional<QString> email;
};

/// What the host knows of the customer. Every field stays editable.
struct SuggestedScoringData {
    std::optional<QString> firstName;
    std::optional<QString> lastName;
    std::optional<QString> middleName;
    std::optional<QDateTime> birthdate;
    std::optional<QString> email;
};

/// What the personal-data form shows when it opens.
using ScoringFormUpdate = std::variant<FixedScoringData, SuggestedScoringData>;

} // namespace parvelo
