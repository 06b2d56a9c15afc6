#pragma once

#include "ParveloSDK/Navigation/Coordinator.h"
#include "platform/core/time/Seconds.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

namespace parvelo {

class CommonDIContext;

/// The whole minutes that the sheet names as left of a challenge, from `timeLeft`, how long its bank's result may
/// still come as the record keeps it: the challenge's own life from the moment the acquirer opened it, and the paying
/// window of the request that carries the result, under `requestTimeout`. Only the challenge's own life counts, rounded
/// down, so that the sheet never names more than is left; none in its last minute, when no time is named.
[[nodiscard]] std::optional<std::int64_t> withTheBankMinutes(Seconds timeLeft, Seconds requestTimeout);

/// Tells the customer that the order's payment is with the bank, whose result may still come, and when the order may
/// be paid again at the latest, where that is known; it offers only the way back to the shop. Whoever started the
/// purchase hears `pending`.
class WithTheBankCoordinator : public ModalCoordinator<NoResult> {
public:
    /// `timeLeft` is how long the bank's result may still come; none once the challenge's noted life has passed while
    /// the acquirer still holds it.
    WithTheBankCoordinator(std::shared_ptr<CommonDIContext> di, QString paymentId, std::optional<Seconds> timeLeft);

protected:
    [[nodiscard]] std::shared_ptr<ui::ViewController> viewController() override;

private:
    std::shared_ptr<CommonDIContext> m_di;
    QString m_paymentId;
    std::optional<Seconds> m_timeLeft;
};

} // namespace parvelo
