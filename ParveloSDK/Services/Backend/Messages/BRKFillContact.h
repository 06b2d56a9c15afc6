#pragma once

#include "ParveloSDK/Model/Order/ScoringForm.h"
#include "platform/core/json/Json.h"

#include <QString>

#include <optional>

namespace parvelo {

/// The customer's personal data, as a fill carries it.
struct BRKFillContact {
    struct FIO {
        QString firstName;
        QString lastName;
        std::optional<QString> middleName;

        [[nodiscard]] Json toJson() const;
    };

    FIO fio;
    /// "yyyy-MM-dd"
    QString birthDate;
    QString email;

    [[nodiscard]] static BRKFillContact fromForm(const ScoringForm& form);

    [[nodiscard]] Json toJson() const;
};

} // namespace parvelo
