#pragma once

#include "ParveloSDK/Model/ParveloSettings.h"
#include "ParveloSDK/ParveloPaymentCoordinator.h"
#include "tests/support/HostWindow.h"
#include "tests/support/Sandbox.h"
#include "tests/support/flow/Customer.h"

#include <functional>
#include <memory>
#include <optional>

namespace parvelo::benchmarks {

/// A merchant's application in front of the sandbox, with its window shown and a customer at it.
class Shop {
public:
    /// Hears the name of each screen once the customer has reached it and filled it in.
    using ScreenVisitor = std::function<void(const QString&)>;

    Shop();

    /// Stores a sign-in of an approved customer who has a saved card, as an earlier purchase would have left it.
    void rememberCustomer();

    /// Calls `start()` for a new order: the sample one, or this.
    void startPurchase();
    void startPurchase(ParveloPaymentConfiguration::Order order);

    /// From the schedule on: SMS sign-in, personal data, a new card and 3-D Secure.
    void buyAsNewCustomer(const ScreenVisitor& visit);

    /// From the schedule on; `visit` is called at the payment methods and at the end.
    void buyWithSavedCard(const ScreenVisitor& visit = [](const QString&) {});

    test::Sandbox sandbox;
    const ParveloSettings settings;
    test::HostWindow host;
    test::Customer customer{host};

private:
    /// Throws unless the host is told of a success.
    void waitForSuccess();

    int m_orderCount = 0;
    std::unique_ptr<ParveloPaymentCoordinator> m_coordinator;
    std::optional<ParveloPaymentCoordinatorResult> m_result;
};

} // namespace parvelo::benchmarks
