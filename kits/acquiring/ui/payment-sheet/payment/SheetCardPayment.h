#pragma once

#include "kits/acquiring/ui/payment-sheet/PaymentSheetSession.h"
#include "kits/acquiring/ui/payment-sheet/payment/PayController.h"
#include "kits/acquiring/ui/payment-sheet/payment/SheetAuthorizer.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace parvelo::acquiring {

/// Pays with the card on the payment sheet. Cheap to copy.
///
/// Each operation completes once, on the main queue. A confirmation that the customer gives up is a success whose
/// status is `cancelled`.
class SheetCardPayment {
public:
    SheetCardPayment(std::shared_ptr<PaymentSheetSession> session, PayController payController,
                     SheetAuthorizer authorizer);

    /// Opens the payment, unless the session names an open one, and finishes it.
    void startPayment(const PaymentInitData& paymentData, Completion<PaymentStatusResponse> completion) const;
    /// Puts the sheet into its waiting state and opens a payment.
    void paymentInit(const PaymentInitData& paymentData, Completion<PaymentInitResponse> completion) const;
    void finishAuthorize(std::int64_t paymentId, Completion<PaymentStatusResponse> completion) const;

private:
    [[nodiscard]] std::optional<std::int64_t> openPaymentId() const;
    [[nodiscard]] Result<PaymentFinishData> finishData(std::int64_t paymentId) const;
    void restartOrFail(const Error& error, const Completion<PaymentStatusResponse>& completion) const;

    std::shared_ptr<PaymentSheetSession> m_session;
    PayController m_payController;
    SheetAuthorizer m_authorizer;
    bool m_mayRestart = true;
};

} // namespace parvelo::acquiring
