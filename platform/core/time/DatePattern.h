#pragma once

#include <QDateTime>
#include <QString>
#include <QTimeZone>

#include <optional>
#include <vector>

namespace parvelo {

/// A Unicode date pattern, taken apart. `formatDate` and `parseDate` describe the letters.
class DatePattern {
public:
    /// A run of one pattern letter, or a literal character when the width is zero.
    struct Field {
        char16_t symbol = 0;
        int width = 0;
    };

    explicit DatePattern(const QString& pattern);

    /// Shows the moment in the zone that it carries.
    [[nodiscard]] QString format(const QDateTime& moment) const;
    [[nodiscard]] std::optional<QDateTime> parse(const QString& text, const QTimeZone& zone) const;

private:
    std::vector<Field> m_fields;
};

} // namespace parvelo
