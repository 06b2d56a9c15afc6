#pragma once

#include "kits/acquiring/ui/card-input/rules/PaymentSystem.h"

#include <QString>
#include <optional>

namespace parvelo::acquiring {

/// Recognises a payment system by the first six characters of a card number.
class PaymentSystemResolver {
public:
    [[nodiscard]] static PaymentSystemDecision resolve(const QString& number);

    /// The system, if exactly one matches.
    [[nodiscard]] static std::optional<PaymentSystem> resolvedSystem(const QString& number);
};

} // namespace parvelo::acquiring
