#pragma once

#include "kits/acquiring/api/payment/state/GetPaymentStatePayload.h"
#include "kits/acquiring/payments/process/LostPaymentAnswer.h"
#include "kits/acquiring/payments/process/PaymentProcess.h"

#include <memory>
#include <optional>

namespace parvelo::acquiring {

/// A payment whose process has ended, with its last known state.
struct FullPaymentData {
    std::shared_ptr<PaymentProcess> paymentProcess;
    GetPaymentStatePayload payload;
    std::optional<QString> cardId{};
    std::optional<QString> rebillId{};
    /// Set where the process ended with the answer of its paying request lost.
    std::optional<LostPaymentAnswer> lostAnswer{};
};

} // namespace parvelo::acquiring
