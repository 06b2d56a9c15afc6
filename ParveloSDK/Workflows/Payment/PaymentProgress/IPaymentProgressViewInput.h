#pragma once

#include "kits/acquiring/payments/controller/PaymentControllerUIProvider.h"

namespace parvelo {

/// The payment's screen as its presenter sees it: a place for the acquiring kit's pages, and a caption that says what
/// the screen waits for.
class IPaymentProgressViewInput : public acquiring::PaymentControllerUIProvider {
public:
    /// While the acquirer is asked what became of the order's earlier payment, before anything of this one is sent,
    /// the caption says so; afterwards it says that the payment runs.
    virtual void showEarlierPaymentLook(bool isLooking) = 0;
};

} // namespace parvelo
