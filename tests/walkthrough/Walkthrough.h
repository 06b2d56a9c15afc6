#pragma once

#include "ParveloSDK/ParveloPaymentCoordinator.h"
#include "tests/support/HostWindow.h"
#include "tests/support/Sandbox.h"
#include "tests/support/flow/Customer.h"
#include "tests/support/flow/SampleOrder.h"
#include "tests/walkthrough/Album.h"

#include <optional>

namespace parvelo::test {

/// A new customer's whole purchase on the real clock, with a picture of each screen.
class Walkthrough {
public:
    explicit Walkthrough(const QString& pictureFolder);

    /// Throws unless the host hears `success` and the servers have seen one charge and no wrong request.
    void run();

private:
    void start();
    void signIn();
    void passScoring();
    void pay();
    void checkOutcome();

    Sandbox m_sandbox;
    HostWindow m_host;
    Customer m_customer{m_host};
    Album m_album;
    ParveloPaymentCoordinator m_coordinator{sampleConfiguration(), m_host.widget()};
    std::optional<ParveloPaymentCoordinatorResult> m_result;
};

} // namespace parvelo::test
