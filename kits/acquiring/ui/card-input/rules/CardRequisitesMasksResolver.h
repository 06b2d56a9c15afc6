#pragma once

#include <QString>

namespace parvelo::acquiring {

/// The masks of a card's fields, in the notation of `ui::Mask`.
class CardRequisitesMasksResolver {
public:
    /// The most digits that a card of a known payment system has.
    static constexpr int longestKnownNumber = 19;

    [[nodiscard]] static QString expDateMask();
    [[nodiscard]] static QString cvcMask();
    /// Groups the digits typed so far as a card of that length would, and leaves room for those that may follow.
    [[nodiscard]] static QString cardNumberMask(const QString& number);
};

} // namespace parvelo::acquiring
