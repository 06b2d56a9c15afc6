#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace parvelo {

/// The personal data that the customer has confirmed for scoring.
struct ScoringForm {
    QString firstName;
    QString lastName;
    std::optional<QString> middleName;
    /// Its day in GMT is what the backend gets.
    QDateTime birthDate;
    QString email;
};

} // namespace parvelo
