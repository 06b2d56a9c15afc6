#pragma once

namespace parvelo {

/// The outcome picked on the demo screen, which the services then play instead of a real purchase.
enum class DemoFlowState { reject, paymentSuccess, paymentFail, pendingPaymentSuccess, pendingPaymentFailure };

} // namespace parvelo
