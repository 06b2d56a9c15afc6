#pragma once

#include "ParveloSDK/Navigation/Coordinator.h"
#include "ParveloSDK/Telemetry/AnalyticsParameters.h"

#include <QString>
#include <memory>
#include <optional>

namespace parvelo {

class CommonDIContext;

enum class PaymentFailedCoordinatorResult { changePaymentMethod, closeSdk };

/// The base of the sheets after a failed payment, which offer another payment method or the way back to the shop.
class PaymentFailureCoordinator : public ModalCoordinator<PaymentFailedCoordinatorResult> {
protected:
    /// `screen` names the sheet in the event that is sent when the customer leaves.
    PaymentFailureCoordinator(std::shared_ptr<CommonDIContext> di, BRMAScreen screen);

    [[nodiscard]] CommonDIContext& di() const { return *m_di; }
    /// A payment that waits for the bank shows a picture of waiting, not the one of a failure.
    enum class Picture { failure, waiting };
    [[nodiscard]] std::shared_ptr<ui::ViewController> makeFailureSheet(const QString& title, const QString& text,
                                                                       Picture picture = Picture::failure);

private:
    void chooseAnotherMethod();
    void leave(std::optional<PaymentFailedCoordinatorResult> result);

    std::shared_ptr<CommonDIContext> m_di;
    BRMAScreen m_screen;
};

} // namespace parvelo
