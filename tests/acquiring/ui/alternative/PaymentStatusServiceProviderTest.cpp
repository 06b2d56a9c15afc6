/*
 * Checks that a status provider with a five-second interval recovers from a failed request by
 * itself, but not too early. A payment is opened first so that there is a state to fetch, and the
 * sandbox is told to fail the first request for it.
 */
#include "kits/acquiring/ui/polling/PaymentStatusServiceProvider.h"
#include "tests/acquiring/ui/alternative/AppPaymentFixture.h"

namespace parvelo::acquiring {

namespace {

using namespace std::chrono_literals;
using Fetched = fetch_status::Object<PaymentStatusResponse>;

class PaymentStatusServiceProviderTest : public AppPaymentFixture {
protected:
    template <class Status>
    [[nodiscard]] bool isIn() const
    {
        return std::holds_alternative<Status>(provider.fetchStatus());
    }

    PaymentStatusServiceProvider provider{kit->acquiringSdk(), QString(paymentId).toLongLong(), 5s};
};

TEST_F(PaymentStatusServiceProviderTest, AnAnswerReplacesAFailureButNotBeforeTheInterval)
{
    Answers<InitPayload> opened;
    kit->acquiringSdk()->initPayment({.amount = 12345, .orderId = "order-1"}, opened.completion());
    ASSERT_TRUE(opened.wait());
    sandbox.script("acquiring", {.path = "/v2/GetState", .status = 500});

    int updates = 0;
    provider.onStatusUpdated = [&](const auto&) { ++updates; };
    provider.fetch();
    EXPECT_TRUE(isIn<fetch_status::Loading>());
    ASSERT_TRUE(test::waitUntil([this] { return isIn<fetch_status::Failure>(); }));

    // Asked again within the interval, the provider keeps showing the failure and puts the request
    // off until the clock has moved five seconds.
    provider.fetch();
    EXPECT_TRUE(isIn<fetch_status::Failure>());

    time.advance(5s);
    ASSERT_TRUE(test::waitUntil([this] { return isIn<Fetched>(); }));
    EXPECT_EQ(std::get<Fetched>(provider.fetchStatus()).value.status, PaymentStatus::new_);
    // Four fits two requests that each report loading and then an outcome.
    EXPECT_EQ(updates, 4);
}

} // namespace

} // namespace parvelo::acquiring
