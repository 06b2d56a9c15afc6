#pragma once

#include "kits/acquiring/api/payment/init/PaymentInitData.h"

#include <cstdint>
#include <variant>

namespace parvelo::acquiring {

namespace payment_stage {

/// The payment has yet to be opened.
struct Init {
    PaymentInitData paymentData;
};

/// The payment has been opened already.
struct Finish {
    std::int64_t paymentId = 0;
};

} // namespace payment_stage

/// Where a payment of the payment sheet, or of the SBP and pay-app screens, starts.
struct AcquiringPaymentStageConfiguration {
    using PaymentStage = std::variant<payment_stage::Init, payment_stage::Finish>;

    PaymentStage paymentStage;
};

} // namespace parvelo::acquiring
