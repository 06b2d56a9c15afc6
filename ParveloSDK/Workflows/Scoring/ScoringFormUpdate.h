#pragma once

#include "ParveloSDK/Model/Order/ScoringDraft.h"

#include <QDateTime>
#include <QString>
#include <optional>
#include <variant>

namespace parvelo {

/// What the personal-data form shows when it opens.
struct ScoringFormUpdate {
    /// What the backend knows of the customer. A value that is present cannot be edited.
    struct Fixed {
        QString firstName;
        QString lastName;
        std::optional<QString> middleName;
        std::optional<QDateTime> birthdate;
        std::optional<QString> email;
    };

    /// What the host knows of the customer. Every field stays editable.
    struct Suggested {
        std::optional<QString> firstName;
        std::optional<QString> lastName;
        std::optional<QString> middleName;
        std::optional<QDateTime> birthdate;
        std::optional<QString> email;
    };

    std::variant<Fixed, Suggested> values;
    /// What the customer typed into this order's form before, left and not sent. It stands in every field that is not
    /// fixed, in place of the host's data.
    std::optional<ScoringDraft::Values> typed;
};

} // namespace parvelo
