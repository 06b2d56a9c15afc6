/*
 * Covers the way of a toggle request from its encoding to the typed answer, and the records used
 * on that way. Message and telemetry records are read from JSON and written again, so one
 * comparison shows what is required, dropped or replaced. The request test talks to a scripted
 * local server through a real HTTP session, while the retry test needs just a manual clock.
 * Failures of every kind are expected as values in a result.
 */
#include "kits/reliability/requests/RequestProcessor.h"
#include "kits/reliability/requests/TaskRetrier.h"
#include "kits/reliability/toggles/remote/GetTogglesV2.h"
#include "kits/reliability/toggles/remote/GetTogglesV3.h"
#include "kits/reliability/toggles/telemetry/AllUpdateParameters.h"
#include "kits/reliability/toggles/telemetry/PersonalizationParameters.h"
#include "kits/reliability/toggles/telemetry/SingleUpdateParameters.h"
#include "platform/core/TransportError.h"
#include "platform/net/HttpSession.h"
#include "tests/reliability/Recorders.h"
#include "tests/support/ManualTime.h"
#include "tests/support/Sandbox.h"
#include "tests/support/Wait.h"

#include <gtest/gtest.h>

namespace parvelo::reliability {
namespace {

using namespace std::chrono_literals;
using test::json;

/// What the record writes after reading the text; empty if it refuses it.
template <class Record>
QByteArray rewritten(const QByteArray& text)
{
    const auto record = decodeJson<Record>(text);
    return record ? Json(*record).serialize() : QByteArray();
}

TEST(ToggleMessagesTest, AreReadStrictlyAndWrittenBackInTheirShape)
{
    const QByteArray full = R"({"response":{"items":[{"zel":{},"value":[1],"path":"a"}],"missingItems":["b"]}})";
    // The comparison is byte by byte, so the order of the keys and the empty "zel" object have to
    // survive as well.
    EXPECT_EQ(rewritten<GetTogglesResponseV2>(full), full);
    // A null list of missing items counts as absent and is left out when written. The items
    // themselves are required, as the next case shows.
    EXPECT_EQ(rewritten<GetTogglesResponseV2>(R"({"response":{"items":[],"missingItems":null}})"),
              R"({"response":{"items":[]}})");
    EXPECT_EQ(rewritten<GetTogglesResponseV2>(R"({"response":{}})"), "");
    // The code has to be a number here; the text "1" is not converted.
    EXPECT_EQ(rewritten<GetTogglesErrorResponse>(R"({"error":{"code":"1","message":"m"}})"), "");

    const auto withCode = [](const QByteArray& code) {
        return R"({"response":{"items":[],"errors":[{"message":"m","code":)" + code + R"(,"paths":[]}]}})";
    };
    EXPECT_EQ(rewritten<GetTogglesResponseV3>(withCode(R"("ENOTFOUND")")), withCode(R"("ENOTFOUND")"));
    // An unfamiliar code does not spoil the whole answer but turns into UNKNOWN. Case matters, so
    // "enotfound" is unfamiliar. A code that is not text at all is refused.
    EXPECT_EQ(rewritten<GetTogglesResponseV3>(withCode(R"("enotfound")")), withCode(R"("UNKNOWN")"));
    EXPECT_EQ(rewritten<GetTogglesResponseV3>(withCode("4")), "");
    EXPECT_EQ(
        rewritten<GetTogglesResponseV3>(R"({"response":{"items":[],"errors":[{"message":"m","code":"UNKNOWN"}]}})"),
        "");
    // Unknown keys are skipped without an error.
    EXPECT_EQ(rewritten<GetTogglesResponseV3>(R"({"response":{"items":[],"errors":null,"extra":1}})"),
              R"({"response":{"items":[]}})");
    EXPECT_EQ(rewritten<GetTogglesErrorResponseV3>(R"({"response":{}})"), R"({"response":{}})");
    EXPECT_EQ(rewritten<GetTogglesErrorResponseV3>("{}"), "");
}

TEST(ToggleTelemetryTest, EachFailureRecordKnowsOnlyItsOwnErrorTypes)
{
    const QByteArray single = R"({"toggleId":"a","path":"a","errorType":"toggleDoesNotExist"})";
    // The record has no field for the path, so that key is dropped on the way through.
    EXPECT_EQ(rewritten<ReliabilityKitFeatureTogglesSingleUpdateFailParameters>(single),
              R"({"toggleId":"a","errorType":"toggleDoesNotExist"})");
    // The same text is refused here because this record does not have that error type among its
    // own.
    EXPECT_EQ(rewritten<ReliabilityKitFeatureTogglesAllUpdateFailParameters>(single), "");

    using Personalization = ReliabilityKitFeatureTogglesPersonalizationFailParameters;
    // The written form is "timeOut" with a capital O, and the spelling in lower case is not read
    // back.
    EXPECT_EQ(Json(Personalization{"a", Personalization::ErrortypeValues::valueTimeout})["errorType"], Json("timeOut"));
    EXPECT_EQ(rewritten<Personalization>(R"({"path":"a","errorType":"timeout"})"), "");
}

TEST(RequestProcessorTest, SendsTheRequestAndReadsTheBodyThatTheStatusCallsFor)
{
    test::Sandbox sandbox;
    const RequestProcessor processor(URLSessionTransport(std::make_shared<net::HttpSession>()), DispatchQueue::main());
    // Not constant, because the last case swaps the base address and sends the same request again.
    GetTogglesRequestV2 toggles{{
        .method = HTTPRequest::Method::post,
        .baseUrl = sandbox.url("echo", "/api"),
        .path = "toggles",
        .queryParameters = {{"q", "a&b"}},
        .body = HTTPRequest::Fields{{"id", "x y"}},
        .timeoutIntreval = 30s,
    }};
    // Turns the callback into a return value by waiting until the outcome is there. If it never
    // came, value() would throw and end the test.
    const auto send = [&] {
        std::optional<Result<GetTogglesResponseV2>> outcome;
        processor.process(toggles, [&](const Result<GetTogglesResponseV2>& result) { outcome = result; });
        EXPECT_TRUE(test::waitUntil([&] { return outcome.has_value(); }));
        return outcome.value();
    };

    sandbox.script("echo",
                   {.method = "POST", .status = 200, .body = R"({"response":{"items":[],"missingItems":["x"]}})"});
    EXPECT_EQ(send().value().response.missingItems, QStringList{"x"});
    const test::RecordedRequest seen = sandbox.requests("echo", "/api/toggles").at(0);
    // The ampersand is escaped so that "a&b" stays one value and does not start a second
    // parameter. In the body a space becomes %20, not a plus sign.
    EXPECT_EQ(seen.query, "q=a%26b");
    EXPECT_EQ(seen.body, "id=x%20y");

    // With status 400 the body is read as the error message of the service, and that typed record
    // travels inside the general error.
    sandbox.script("echo", {.status = 400, .body = R"({"error":{"code":7,"message":"m"}})"});
    const Error refusal = send().error();
    ASSERT_TRUE(refusal.is<GetTogglesErrorResponse>());
    EXPECT_EQ(refusal.as<GetTogglesErrorResponse>()->error.code, 7);

    // The body is no JSON, so what comes back is the failure to read it and not an error record of
    // the service.
    sandbox.script("echo", {.status = 502, .body = "<html>"});
    EXPECT_TRUE(send().error().is<JsonError>());

    toggles.request.baseUrl = "not an address";
    // An unusable address arrives through the same completion as the other failures, so a caller
    // needs no second way of handling errors.
    EXPECT_EQ(send().error(), Error(TransportError{TransportErrorCode::badURL}));
}

TEST(TaskRetrierTest, RepeatsAfterAPauseUntilTheLimit)
{
    test::ManualTime time;
    int attempts = 0;
    std::vector<int> reported;
    // Uses the number of the attempt as the error code, so the reported code tells which attempt
    // was passed on.
    const auto failing = [&](const Completion<void>& done) { done(std::unexpected(Error("test", ++attempts))); };

    // Two repeats follow the first attempt, five seconds apart: at 0, 5 and 10 seconds. After 9
    // seconds two have run. The third one's error, code 3, is the only one the caller sees. The
    // retrier is a temporary, so the repeats must not depend on it staying alive.
    TaskRetrier{DispatchQueue::main(), 5s, 2}.run(
        failing, [&](const Result<void>& end) { reported.push_back(end.error().code()); });
    time.advance(9s);
    EXPECT_EQ(attempts, 2);
    time.advance(60s);
    EXPECT_EQ(reported, std::vector{3});
}

} // namespace
} // namespace parvelo::reliability
