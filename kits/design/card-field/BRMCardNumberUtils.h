#pragma once

#include "kits/design/card-field/BRMCardType.h"

#include <QString>

namespace parvelo::design {

/// The rules of card numbers. Nothing is trimmed: pass the digits without separators.
class BRMCardNumberUtils {
public:
    /// What stands for a hidden digit of a saved card.
    static constexpr QChar hiddenDigit = u'*';

    /// By the first digits; a leading "3" counts as MIR.
    [[nodiscard]] static BRMCardType cardType(const QString& number);
    /// Tells MIR (2200 to 2204) from Mastercard among the numbers that begin with "2".
    [[nodiscard]] static BRMCardType checkMIRCardType(const QString& number);
    /// The number's mask in the notation of `BRMMaskEditor`.
    [[nodiscard]] static QString inputMask(const QString& number);

    /// The checksum alone; a character that is no digit counts as 0.
    [[nodiscard]] static bool luhnCheck(const QString& number);
    [[nodiscard]] static bool hasSupportedPrefix(const QString& number);
    /// Whether all cards of the number's type are equally long, so that its last digit can be recognised.
    [[nodiscard]] static bool hasFixedLength(const QString& number);
    /// 16, 18 or 19 characters, blanks aside, and a supported prefix.
    [[nodiscard]] static bool lenghtAndTypeCheck(const QString& number);
    /// Nothing but digits, of a valid length, prefix and checksum.
    [[nodiscard]] static bool isValid(const QString& number);

    /// Keeps the first six digits, the last four characters and whatever is no digit; every other
    /// digit becomes "*".
    [[nodiscard]] static QString masked(const QString& cardNumber);
};

} // namespace parvelo::design
