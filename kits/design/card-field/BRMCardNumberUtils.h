#pragma once

#include <QString>

namespace parvelo::design {

/// The rules of card numbers.
class BRMCardNumberUtils {
public:
    /// Keeps the first six digits, the last four characters and whatever is no digit; every other
    /// digit becomes "*".
    [[nodiscard]] static QString masked(const QString& cardNumber);
};

} // namespace parvelo::design
