#pragma once

#include "ParveloSDK/Navigation/Coordinator.h"

#include <QString>
#include <memory>
#include <optional>

namespace parvelo {

class CommonDIContext;

/// Tells the customer that another customer has paid the order, or is paying it, so that it is not theirs to pay now.
/// Whoever started the purchase hears `pending`: the order's confirmation, or its payment, is awaited.
class AnotherCustomersOrderCoordinator : public ModalCoordinator<NoResult> {
public:
    /// `paymentId` is that of the other customer's payment on this machine; none where the backend holds the order
    /// for the other customer's application. `isPaid` where that payment has taken the money, or the backend holds the
    /// order as paid; otherwise the payment is open and may still end without it.
    AnotherCustomersOrderCoordinator(std::shared_ptr<CommonDIContext> di, std::optional<QString> paymentId,
                                     bool isPaid);

protected:
    [[nodiscard]] std::shared_ptr<ui::ViewController> viewController() override;

private:
    std::shared_ptr<CommonDIContext> m_di;
    std::optional<QString> m_paymentId;
    bool m_isPaid;
};

} // namespace parvelo
