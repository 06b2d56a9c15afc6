/*
 * Checks that a created order's id labels the logs and the analytics of its own flow, and that a
 * second container does not inherit it.
 */
#include "ParveloSDK/Services/Logging/ILoggingService.h"
#include "ParveloSDK/Telemetry/SDKEvents.h"
#include "tests/support/RecordedLogs.h"
#include "tests/support/flow/FlowFixture.h"

#include <gtest/gtest.h>

namespace parvelo::test {
namespace {

class ContainerTest : public FlowFixture {
protected:
    /// The backend's order id on a log entry and on an analytics event that the container's services make now.
    [[nodiscard]] QStringList orderIdsSeenBy(CommonDIContext& container)
    {
        const RecordedLogs logs;
        container.loggingService()->log(SDKEvents::sdkOpened());
        const auto marks = eventsBeforeNow("Change_Phone_Button", &container);
        // A missing event or entry gives a text of its own, which keeps `back()` off an empty list
        // and shows in the failure which of the two was absent.
        const QString eventsId = marks.empty() ? "no event" : marks.back()["order_Id_BRK"].toString();
        const auto entries = logs.entries();
        const QString logsId = entries.empty() ? "no entry" : entries.back().metadata->value("orderIdBRK").toString();
        return {logsId, eventsId};
    }
};

TEST_F(ContainerTest, TheOrderOfAFlowLabelsItsLogsAndEventsButNotThoseOfTheNextFlow)
{
    const QString appId = createOrder(phones::scored).orderStatusResponse.appId;
    ASSERT_FALSE(appId.isEmpty());
    EXPECT_EQ(orderIdsSeenBy(*di()), QStringList({appId, appId}));

    // Made from the same configuration and settings, so a label found here could come only from
    // state that the containers share.
    CommonDIContext next(configuration, settings);
    EXPECT_EQ(orderIdsSeenBy(next), QStringList({QString(), "nil"}));
    EXPECT_NE(next.globalEventBus(), di()->globalEventBus());
}

} // namespace
} // namespace parvelo::test
