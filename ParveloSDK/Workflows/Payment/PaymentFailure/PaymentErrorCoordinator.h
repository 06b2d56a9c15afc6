#pragma once

#include "ParveloSDK/Services/Errors/ParveloChainableError.h"
#include "ParveloSDK/Workflows/Payment/PaymentFailure/PaymentFailureCoordinator.h"

#include <QString>
#include <memory>

namespace parvelo {

/// Tells the customer that the payment failed for any reason but lack of money, with a code to quote. A bank page that
/// did not load, a bank that did not confirm the customer, and a bank whose time for the confirmation ran out, are
/// named as such.
class PaymentErrorCoordinator : public PaymentFailureCoordinator {
public:
    PaymentErrorCoordinator(const ParveloChainableError& error, QString eacqErrorCode,
                            std::shared_ptr<CommonDIContext> di);

protected:
    [[nodiscard]] std::shared_ptr<ui::ViewController> viewController() override;

private:
    QString m_chainCode;
    /// For the console.
    QString m_cause;
    QString m_eacqErrorCode;
    QString m_title;
    QString m_text;
};

} // namespace parvelo
