#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace parvelo {

/// What the customer has typed into the personal-data form of an order and not sent. It lasts as long as the purchase,
/// so that the form, left and opened again for that order, shows it instead of the host's data. Another order's form,
/// which may be another customer's, does not see it.
class ScoringDraft {
public:
    /// The editable fields only; a field that the backend has fixed is not typed into.
    struct Values {
        QString lastName;
        QString firstName;
        QString middleName;
        /// None while no whole date is typed.
        std::optional<QDateTime> birthDate;
        QString email;

        friend bool operator==(const Values&, const Values&) = default;
    };

    void keep(const QString& orderId, Values values);
    [[nodiscard]] std::optional<Values> valuesFor(const QString& orderId) const;

private:
    QString m_orderId;
    std::optional<Values> m_values;
};

} // namespace parvelo
