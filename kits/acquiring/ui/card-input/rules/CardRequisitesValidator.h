#pragma once

#include <QString>
#include <optional>

namespace parvelo::acquiring {

/// Decides whether what was typed of a card may be sent. An absent value is invalid.
class CardRequisitesValidator {
public:
    /// Digits only, as many as the payment system allows, with a right checksum.
    [[nodiscard]] static bool validateCardNumber(const std::optional<QString>& number);
    /// "MMYY" or "MM/YY". An expired card passes: that is for its issuer to judge.
    [[nodiscard]] static bool validateExpDate(const std::optional<QString>& expDate);
    /// Exactly three digits, whatever stands between them.
    [[nodiscard]] static bool validateCVC(const std::optional<QString>& cvc);

    [[nodiscard]] static bool validateCard(const std::optional<QString>& number, const std::optional<QString>& expDate,
                                           const std::optional<QString>& cvc);
};

} // namespace parvelo::acquiring
