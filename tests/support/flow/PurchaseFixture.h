#pragma once

#include "ParveloSDK/ParveloPaymentCoordinator.h"
#include "tests/support/flow/Customer.h"
#include "tests/support/flow/FlowFixture.h"

#include <QPointer>
#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

namespace parvelo::test {

/// A purchase as a host runs it, through the public interface alone.
class PurchaseFixture : public FlowFixture {
protected:
    void TearDown() override;

    /// Hands `settings` to the SDK and starts a new coordinator with `configuration` over the host window.
    void startPurchase();

    /// Waits for the next result, and for the screens to go.
    [[nodiscard]] std::optional<ParveloPaymentCoordinatorResult> waitForResult();

    /// Starts a purchase of an approved customer who is signed in, and goes on until the payment step is open.
    void reachPaymentStep(const QString& phone = phones::scored);

    /// Follows the way from one screen to the next frame by frame on the manual clock, until the top presented screen
    /// holds a widget of this name or text and has arrived: the frames in which `shows` holds for `beneath`, of all up
    /// to the limit. Some of the first frames are saved as `name-frame-NNN`, and the last as `name-arrived`.
    [[nodiscard]] std::vector<int> framesShowing(const QPointer<QWidget>& beneath, bool (*shows)(const QWidget*),
                                                 const QString& arrival, const QString& name, int frameLimit = 1000);

    /// How often the acquirer has taken money.
    [[nodiscard]] int charges() const;

    /// The stage of each order at the backend, oldest first.
    [[nodiscard]] QStringList orderStages() const;

    /// Checks what must hold after the last result: these stages and charges, no refused request, no screen left, and
    /// no further result however long the host waits.
    void expectSettled(const QStringList& stages, int chargeCount);

    Customer customer{host};
    std::unique_ptr<ParveloPaymentCoordinator> coordinator;
    /// Of all the purchases so far.
    std::vector<ParveloPaymentCoordinatorResult> results;
    std::vector<ParveloUnexpectedEvent> unexpectedEvents;

private:
    std::size_t m_awaitedResults = 0;
};

} // namespace parvelo::test
