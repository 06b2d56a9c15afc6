#pragma once

#include "platform/ui/drawing/Image.h"

#include <QString>
#include <optional>

namespace parvelo::acquiring {

class PaymentSystemImageResolver {
public:
    /// The mark of the payment system that a whole or partly typed number belongs to, if that is clear yet.
    [[nodiscard]] static std::optional<ui::Image> resolve(const QString& cardNumber);
};

} // namespace parvelo::acquiring
