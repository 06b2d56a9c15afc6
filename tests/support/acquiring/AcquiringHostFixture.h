#pragma once

#include "kits/acquiring/api/AcquiringSdk.h"
#include "kits/acquiring/ui/cards/data/CardListDataProvider.h"
#include "tests/support/HostWindow.h"
#include "tests/support/ManualTime.h"
#include "tests/support/Sandbox.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace parvelo::test {

/// A host's window for the acquiring kit's screens, over the sandbox's terminal. The clock stands still.
class AcquiringHostFixture : public testing::Test {
protected:
    static constexpr char customerKey[] = "customer-1";

    /// Expects that the sandbox refused nothing.
    void TearDown() override;

    [[nodiscard]] acquiring::AcquiringSdkConfiguration configuration();

    /// Gives the customer a card, and returns it as the acquirer lists it.
    acquiring::PaymentCard saveCard(const QString& number, const QString& expiry = "1230");

    /// A provider that has fetched the customer's cards.
    [[nodiscard]] std::shared_ptr<acquiring::CardListDataProvider> loadedProvider();

    /// The last parts of the paths that the acquirer was called at, such as "Init", oldest first.
    [[nodiscard]] QStringList calls() const;

    /// Waits for something that needs both the network and the end of animations, until no animation runs.
    [[nodiscard]] static bool settleUntil(const std::function<bool()>& condition);

    Sandbox sandbox;
    ManualTime time;
    HostWindow window;
    std::shared_ptr<acquiring::AcquiringSdk> sdk = acquiring::AcquiringSdk::make(configuration()).value();
};

} // namespace parvelo::test
