/*
 * Gives the backend tests a real client and order service over the sandbox, with fakes for the
 * session, the scoring and the log. Signing in mints a token into the fake session, answerOf turns
 * a callback into a return value, and requests() shows what the backend received. The services
 * share these members by pointer, so a change made to the session between calls is seen by the
 * next one.
 */
#pragma once

#include "ParveloSDK/Services/Backend/BRKNetworkingService.h"
#include "ParveloSDK/Services/Networking/NetworkingService.h"
#include "ParveloSDK/Services/Orders/BRKOrderIdHolder.h"
#include "ParveloSDK/Services/Orders/BRKOrderService.h"
#include "ParveloSDK/Services/Orders/DemoFlowService.h"
#include "ParveloSDK/Services/Orders/GlobalEventsBus.h"
#include "tests/services/backend/Fakes.h"
#include "tests/support/Sandbox.h"
#include "tests/support/ScopedApplicationId.h"
#include "tests/support/Wait.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace parvelo::test {

/// Starts an operation and runs the main loop until it answers, as it must: later, on the main thread.
template <class Answer, class Start>
Answer answerOf(Start start)
{
    // Shared with the callback, so an answer that comes after the wait has given up still has a
    // place to go.
    const auto answer = std::make_shared<std::optional<Answer>>();
    start([answer](Answer value) {
        EXPECT_TRUE(isMainThread());
        // Fails on a second answer to the same operation.
        EXPECT_FALSE(answer->has_value());
        answer->emplace(std::move(value));
    });
    // The main loop has not run yet, so an answer already present was given from inside the call.
    EXPECT_FALSE(answer->has_value());
    EXPECT_TRUE(waitUntil([&] { return answer->has_value(); }));
    return answer->value();
}

/// The real client and order service over the sandbox's backend, with a new customer signed in.
class BackendFixture : public testing::Test {
protected:
    BackendFixture() { signIn("+79000000001"); }

    void signIn(const QString& phone)
    {
        // Must come first, because mintToken() reads the phone from the session.
        session->phone = phone;
        session->token = mintToken();
    }

    QString mintToken() { return sandbox.call("backend", "mint_token", {{"phone", session->phone}}).toString(); }

    OrderResult create()
    {
        return answerOf<OrderResult>([&](auto done) { orders->create(done); });
    }

    std::vector<RecordedRequest> requests(const QString& path = {}) const { return sandbox.requests("backend", path); }

    // Stands above the client, whose address is asked of the sandbox while the members are being
    // built.
    Sandbox sandbox;
    ScopedApplicationId application;
    std::shared_ptr<ParveloPaymentConfiguration> configuration =
        std::make_shared<ParveloPaymentConfiguration>(ParveloPaymentConfiguration{
            .partner = {.id = "shop"},
            .order = {.id = "42", .amount = 4001, .items = {{"Чайник", 1, 4001}}, .mcc = 742},
            .customer = {.id = "customer"},
        });
    std::shared_ptr<FakeSession> session = std::make_shared<FakeSession>();
    std::shared_ptr<GlobalEventsBus> bus = std::make_shared<GlobalEventsBus>();
    std::shared_ptr<FakeJuicyScore> juicyScore = std::make_shared<FakeJuicyScore>();
    std::shared_ptr<RecordingLog> log = std::make_shared<RecordingLog>();
    std::shared_ptr<BRKOrderIdHolder> orderId = std::make_shared<BRKOrderIdHolder>();
    std::shared_ptr<DemoFlowService> demo = std::make_shared<DemoFlowService>();
    std::shared_ptr<BRKNetworkingService> client = std::make_shared<BRKNetworkingService>(
        QUrl(sandbox.url("backend")), std::make_shared<NetworkingService>(nullptr), session,
        std::make_shared<FakeVersion>());
    std::shared_ptr<BRKOrderService> orders = std::make_shared<BRKOrderService>(
        BRKOrderService::Dependencies{configuration, client, bus, juicyScore, log, orderId, demo});
};

} // namespace parvelo::test
