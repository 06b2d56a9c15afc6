/*
 * Gives a test one purchase with a fixed identity, together with a manual clock and a recorded
 * log. Those two are declared before the services, so they are in place first and are destroyed
 * last, and TearDown() waits for the queues while all of them still exist.
 */
#pragma once

#include "ParveloSDK/Services/Logging/LoggingService.h"
#include "ParveloSDK/Services/Orders/BRKOrderIdHolder.h"
#include "ParveloSDK/Services/Session/SDKVersionService.h"
#include "platform/core/dispatch/DispatchQueue.h"
#include "tests/support/ManualTime.h"
#include "tests/support/RecordedLogs.h"
#include "tests/support/ScopedApplicationId.h"

#include <gmock/gmock.h>

#include <memory>

namespace parvelo::test {

/// The identity of one purchase, and its logging service over a recorded log.
class PurchaseFixture : public testing::Test {
protected:
    void TearDown() override { waitUntilQueuesIdle(); }

    ScopedApplicationId application;
    ManualTime time;
    RecordedLogs log;
    ParveloPaymentConfiguration configuration{.partner = {.id = "shop"}, .order = {.id = "42"}};
    std::shared_ptr<BRKOrderIdHolder> orderId = std::make_shared<BRKOrderIdHolder>();
    std::shared_ptr<SDKVersionService> version = std::make_shared<SDKVersionService>("1.0.19");
    // Shares orderId with the test, so a backend id set there later shows in the entries that
    // follow.
    std::shared_ptr<LoggingService> logging = std::make_shared<LoggingService>(configuration, orderId, version);
};

} // namespace parvelo::test
