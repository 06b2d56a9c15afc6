#pragma once

#include <cstdint>
#include <variant>

namespace parvelo::acquiring {

/// Where the facade's own card payment starts.
struct AcquiringConfiguration {
    /// With Init.
    struct None {};
    /// With a payment that has been opened already.
    struct PaymentId {
        std::int64_t value = 0;
    };
    using PaymentStage = std::variant<None, PaymentId>;

    PaymentStage paymentStage;
};

} // namespace parvelo::acquiring
