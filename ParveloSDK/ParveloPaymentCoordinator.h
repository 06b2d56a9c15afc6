#pragma once

#include "ParveloSDK/Model/ParveloPaymentConfiguration.h"
#include "ParveloSDK/Model/ParveloPaymentCoordinatorResult.h"
#include "ParveloSDK/Model/ParveloUnexpectedEvent.h"

#include <functional>
#include <memory>

class QWidget;

namespace parvelo {

/// Runs one purchase over your window: the schedule, sign-in, scoring and the first payment.
///
///     m_purchase = std::make_unique<ParveloPaymentCoordinator>(configuration, this);
///     m_purchase->onFinish = [this](ParveloPaymentCoordinatorResult result) { showResult(result); };
///     m_purchase->start();
///
/// Give `Parvelo::shared()` your settings first. Use the coordinator on the main thread, where it also calls you, and
/// keep it until `onFinish`. Destroying it earlier takes its screens down at once, and you learn nothing more of the
/// purchase; a payment already under way is settled when the same order is started again.
class ParveloPaymentCoordinator {
public:
    /// The screens appear over the window that contains `modalHost`, which the coordinator does not own.
    ParveloPaymentCoordinator(ParveloPaymentConfiguration configuration, QWidget* modalHost);
    ParveloPaymentCoordinator(const ParveloPaymentCoordinator&) = delete;
    ParveloPaymentCoordinator& operator=(const ParveloPaymentCoordinator&) = delete;
    ~ParveloPaymentCoordinator();

    /// Shows the first screen and returns; your event loop drives the rest. It does nothing while this coordinator's
    /// purchase is running.
    ///
    /// It starts nothing, warns with the reason and ends the purchase with `failure` when it is called on another
    /// thread than the GUI thread, when `modalHost` was null or has been destroyed, without usable settings, or when
    /// the partner's, the order's or the customer's id is blank, when the partner's id cannot go into an address as
    /// it is, or when the order's amount, its prepaid amount or an item's price is finer than a kopeck, such as
    /// 6990.555; a blank partner id is also reported as `noPartnerForClient`. Each start so refused has its own
    /// result. The warnings, a line for each error screen that the customer is shown, and the error code of a
    /// purchase that ends in `failure` go to the logging category "parvelo.sdk".
    void start();

    /// Called once for each purchase, and once for each start that is refused, never from inside `start()`. The
    /// screens may still be sliding away.
    ///
    /// A start refused while this coordinator's purchase runs, as one made on another thread is, has a `failure` of its
    /// own, and the running purchase later its own result: that `failure` is not the purchase's end. Destroy the
    /// coordinator or start it again from here only once the purchase that you started has ended: keep count of your
    /// starts and their results, or start only on the main thread, where a start while the purchase runs does nothing
    /// and has no result.
    ///
    /// If your window is destroyed in mid-purchase the result is `dismissed`, or `pending` when a payment was under
    /// way, and `failure` while an error screen is up or after one that the customer did not try again from. Whenever
    /// a purchase ends without a payment of its own while an earlier payment of the order may still take the money,
    /// such as one left on the bank's page by a process that was killed, it ends `pending`, and the console names
    /// that payment.
    std::function<void(ParveloPaymentCoordinatorResult)> onFinish;

    /// Called when the backend finds a mistake in your order or customer. The purchase goes on.
    std::function<void(ParveloUnexpectedEvent)> onUnexpectedEvent;

private:
    class Private;

    const std::unique_ptr<Private> m_private;
};

} // namespace parvelo
