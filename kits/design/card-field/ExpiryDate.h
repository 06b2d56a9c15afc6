#pragma once

#include <QDate>
#include <QString>
#include <cstdint>
#include <optional>

namespace parvelo::design {

/// The last month in which a card is good.
struct ExpiryDate {
    /// The length of "MM/YY".
    static constexpr int textLength = 5;

    int month = 0;
    /// Without the century.
    std::int64_t year = 0;

    /// None unless the text is a whole "MM/YY" with a month from 1 to 12.
    [[nodiscard]] static std::optional<ExpiryDate> parse(const QString& text);

    [[nodiscard]] bool isExpired(QDate today) const;
};

} // namespace parvelo::design
