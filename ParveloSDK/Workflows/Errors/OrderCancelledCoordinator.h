#pragma once

#include "ParveloSDK/Navigation/Coordinator.h"

#include <QString>

#include <memory>

namespace parvelo {

class CommonDIContext;

/// Tells the customer that the order has been cancelled.
class OrderCancelledCoordinator : public ModalCoordinator<NoResult> {
public:
    /// `cause` is what the console line of the screen says happened.
    explicit OrderCancelledCoordinator(std::shared_ptr<CommonDIContext> di,
                                       QString cause = QStringLiteral("the backend has cancelled the order"));

protected:
    [[nodiscard]] std::shared_ptr<ui::ViewController> viewController() override;

private:
    void close();

    std::shared_ptr<CommonDIContext> m_di;
    QString m_cause;
};

} // namespace parvelo
