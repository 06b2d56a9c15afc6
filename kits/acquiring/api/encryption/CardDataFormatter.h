#pragma once

#include <QString>

#include <optional>

namespace parvelo::acquiring {

/// Writes a card as the text that is encrypted into "CardData". Values are neither checked nor escaped.
class CardDataFormatter {
public:
    [[nodiscard]] static QString formatCardData(const QString& pan, const QString& expDate, const QString& cvv);
    [[nodiscard]] static QString formatCardData(const QString& cardId, const std::optional<QString>& cvv);
};

} // namespace parvelo::acquiring
