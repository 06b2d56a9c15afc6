#pragma once

#include "ParveloSDK/Container/CommonDIContext.h"
#include "ParveloSDK/Model/Order/OrderStatus.h"
#include "ParveloSDK/Navigation/GlobalNavigationController.h"
#include "ParveloSDK/Navigation/TolvaneHost.h"
#include "tests/support/HostWindow.h"
#include "tests/support/ManualTime.h"
#include "tests/support/Sandbox.h"
#include "tests/support/ScopedApplicationId.h"
#include "tests/support/Wait.h"
#include "tests/support/flow/QuietNetwork.h"
#include "tests/support/flow/SampleOrder.h"

#include <QJsonObject>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace parvelo::test {

/// A fresh installation with a host window, in front of the sandbox, for tests of the flow's coordinators.
///
/// The clock stands still but for animations: a delay of the flow passes through `time.advance`.
class FlowFixture : public ::testing::Test {
protected:
    /// What a coordinator has finished with so far.
    template <class Coordinator>
    using Results = std::shared_ptr<std::vector<std::optional<typename Coordinator::ResultType>>>;

    FlowFixture();
    void TearDown() override;

    /// The flow's container, built on first use: change `configuration` and `settings` before.
    [[nodiscard]] const std::shared_ptr<CommonDIContext>& di();

    /// Stores a sign-in, as an earlier purchase of this customer would have left it.
    void signIn(const QString& phone);

    /// Does for `di()` what the schedule does before any other screen opens: the session's checks,
    /// the anti-fraud prefetch and the download of the partner's configuration.
    void prepareFlow();

    /// Signs in, prepares the flow and creates the order at the backend.
    [[nodiscard]] OrderStatus createOrder(const QString& phone);

    /// Shows a coordinator over the host window, as the root of a flow.
    template <class Coordinator>
    Results<Coordinator> start(
        std::shared_ptr<Coordinator> coordinator,
        std::shared_ptr<ui::NavigationController> navigationController = std::make_shared<GlobalNavigationController>())
    {
        auto results = std::make_shared<typename Results<Coordinator>::element_type>();
        const auto record = [results](auto result) { results->push_back(std::move(result)); };
        m_tolvaneHost = std::make_shared<TolvaneHost>(host.rootViewController());
        if constexpr (CommonNavigationCoordinator<Coordinator>)
            m_tolvaneHost->startNavigation(std::move(coordinator), std::move(navigationController), true, record);
        else
            m_tolvaneHost->startModal(std::move(coordinator), true, record);
        finishAnimations();
        return results;
    }

    /// Runs the main loop and the animations until the condition holds.
    [[nodiscard]] bool waitFor(const std::function<bool()>& condition);

    /// Lets the clock run, a second at a time, until the condition holds. Each second starts only once every request
    /// has been answered, so that an answer takes no time on the clock however slowly it comes, and what the flow
    /// counts on its clock (attempts, deadlines) does not depend on the machine's speed.
    [[nodiscard]] bool passTimeUntil(const std::function<bool()>& condition);

    /// Waits until the schedule of the order that the backend has just created is on screen, and all that its reload
    /// starts has begun. It shows the parts of the preview, so what tells it apart is the user info asked for after the
    /// order's creation. The clock stands still meanwhile, for animations too, so that what the flow delays from the
    /// schedule's showing is as far off on return as it was then.
    [[nodiscard]] bool waitForOrdersSchedule();

    /// Waits until the top screen shows the fragment; a failure lists what it shows instead.
    [[nodiscard]] ::testing::AssertionResult waitForText(const QString& fragment);

    /// Waits until the analytics service has an event of this name, and gives the properties of all such.
    [[nodiscard]] std::vector<QJsonObject> events(const QString& name);

    /// The properties of every analytics event of that name so far, once an event sent now through the
    /// analytics of `container` (the flow's own if none) has arrived. That event is a "Change_Phone_Button"
    /// with a marker for its partner, and the last of its name.
    [[nodiscard]] std::vector<QJsonObject> eventsBeforeNow(const QString& name, CommonDIContext* container = nullptr);

    QuietNetworkAtEnd quietNetworkAtEnd;
    Sandbox sandbox;
    ScopedApplicationId application;
    ManualTime time;
    HostWindow host;
    ParveloPaymentConfiguration configuration = sampleConfiguration();
    ParveloSettings settings;

private:
    std::shared_ptr<CommonDIContext> m_di;
    std::shared_ptr<TolvaneHost> m_tolvaneHost;
    int m_markers = 0;
};

} // namespace parvelo::test
