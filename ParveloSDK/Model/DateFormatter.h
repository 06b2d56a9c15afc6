#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace parvelo {

/// The two forms in which the product writes a day: always Gregorian, in ASCII digits and in GMT.
class DateFormatter {
public:
    /// "1985-11-07"
    [[nodiscard]] static DateFormatter yearMonthDay();
    /// "07.11.1985"
    [[nodiscard]] static DateFormatter dayMonthYear();

    [[nodiscard]] QString string(const QDateTime& moment) const;
    /// Midnight GMT of the day that the text names.
    [[nodiscard]] std::optional<QDateTime> date(const QString& text) const;

private:
    explicit DateFormatter(QString pattern);

    QString m_pattern;
};

} // namespace parvelo
