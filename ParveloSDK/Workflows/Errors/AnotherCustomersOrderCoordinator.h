#pragma once

#include "ParveloSDK/Navigation/Coordinator.h"

#include <QString>
#include <memory>
#include <optional>

namespace parvelo {

class CommonDIContext;

/// Tells the customer that another customer is paying the order, so that it is not theirs to pay. Whoever started the
/// purchase hears `pending`: the order's payment is awaited.
class AnotherCustomersOrderCoordinator : public ModalCoordinator<NoResult> {
public:
    /// `paymentId` is that of the other customer's payment on this machine; none where the backend holds the order
    /// for the other customer's application.
    AnotherCustomersOrderCoordinator(std::shared_ptr<CommonDIContext> di, std::optional<QString> paymentId);

protected:
    [[nodiscard]] std::shared_ptr<ui::ViewController> viewController() override;

private:
    std::shared_ptr<CommonDIContext> m_di;
    std::optional<QString> m_paymentId;
};

} // namespace parvelo
