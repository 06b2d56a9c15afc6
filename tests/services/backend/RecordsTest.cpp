/*
 * Checks how the SDK's plain records turn into text and JSON and back: error chains, error bodies,
 * order answers, fill requests, amounts and log events. Nothing here talks to a service; a test
 * builds or decodes a value and compares the result. Much of it concerns the difference between a
 * member that is absent, null, empty or of the wrong kind, which the records treat differently.
 */
#include "ParveloSDK/Model/AmountFormatter.h"
#include "ParveloSDK/Model/Order/BRKOrderStatusResponse.h"
#include "ParveloSDK/Services/Backend/Messages/BRKFillRequest.h"
#include "ParveloSDK/Services/Errors/BRKErrorBody.h"
#include "ParveloSDK/Services/Errors/BRKResponseError.h"
#include "ParveloSDK/Services/Orders/BRKOrderServiceError.h"
#include "ParveloSDK/Telemetry/SDKEvents.h"
#include "platform/core/device/HostApplication.h"

#include <gtest/gtest.h>

#include <QTimeZone>

namespace parvelo::test {

namespace {

// Wraps an error in an order service error, which gives a chain of two links when underlying is
// set.
BRKOrderServiceError over(std::optional<Error> underlying, std::optional<QString> reason = std::nullopt)
{
    return BRKOrderServiceError(BRKOrderServiceErrorCode::networking, std::move(underlying), std::move(reason));
}

// Takes members without the outer braces and lays them over a minimal order that decodes. A
// top-level member given here replaces the default one, so a failure to decode comes from the
// members passed in.
Result<BRKOrderStatusResponse, JsonError> decodeOrder(const QByteArray& members)
{
    Json order = Json::parse(R"({"app_id": "A1", "stage": "new", "terminal": "T", "publicKey": "K",
        "paymentInfo": [], "cards": [], "values": {}})")
                     .value();
    order.asObject()->setAll(*Json::parse('{' + members + '}').value().asObject());
    return decodeJson<BRKOrderStatusResponse>(order);
}

TEST(ChainedErrorTest, AForeignLinkIsSpeltByItsCapitalsAndItsReasonJoinsTheChain)
{
    // The domain MyErrors has the capitals M and E, so with code 7 its link reads ME7. The
    // description keeps the full domain instead.
    const Error foreign(ErrorInfo{.domain = "MyErrors", .code = 7, .reason = "r"});
    EXPECT_TRUE(over(foreign).chainCode().endsWith("-ME7"));
    EXPECT_TRUE(over(foreign).chainDescription().endsWith(" - MyErrors(7)"));
    // Reasons are joined from the outer error inwards.
    EXPECT_EQ(over(foreign, "a").chainedFailureReason(), "a | r");
    EXPECT_EQ(over(foreign).firstError<BRKResponseError>(), nullptr);

    const BRKResponseError alone(BRKResponseErrorCode::statusCode);
    EXPECT_EQ(alone.chainCode(), "BRKRS4");
    EXPECT_EQ(alone.chainDescription(), "BRKResponseError(4)");
    EXPECT_FALSE(alone.chainedFailureReason());
    const Error bridged(alone);
    // The bridged error has a code of its own, 1, while the chain code of the same error ends in
    // 4. The two numbers are not interchangeable.
    EXPECT_EQ(bridged.code(), 1);
    EXPECT_FALSE(bridged.reason());
    EXPECT_EQ(bridged.userInfo().keys(), QStringList{"NSHelpAnchor"});
}

TEST(ErrorBodyTest, IsKeptOnlyWhenEveryMemberIsOfItsKind)
{
    // Puts the text into a 400 response, since the error body is read from the response that the
    // error carries.
    const auto body = [](const QByteArray& text) {
        return BRKResponseError(BRKResponseErrorCode::statusCode, std::nullopt, std::nullopt,
                                net::HttpResponse{QUrl("https://host/x"), 400, {}, text})
            .brkErrorBody();
    };
    const auto full = body(R"({"message":"m","code":"c","errorDetailCode":"HAVE_SUM_DIFFERENCE"})").value();
    EXPECT_EQ(full.message, "m");
    EXPECT_EQ(full.code, "c");
    EXPECT_EQ(full.errorDetailCode, BRKErrorBody::ErrorDetailCode::haveSumDifference);
    // An empty object still yields a body, with its members unset. A single member of the wrong
    // kind, or an unknown detail code, discards the whole body instead.
    const auto empty = body("{}").value();
    EXPECT_FALSE(empty.message || empty.code || empty.errorDetailCode);
    for (const QByteArray text : {"not json", R"({"message":5})", R"({"errorDetailCode":"OTHER"})"}) {
        EXPECT_FALSE(body(text)) << text.data();
    }
}

TEST(OrderStatusTest, OptionalMembersMayBeNullAndTextsStayAsSent)
{
    const auto order = decodeOrder(R"("customerKey": null, "scoring": {"status": "timeout"}, "options": {},
        "paymentInfo": [{"no": 1, "date": "2024-03-01", "amountStr": "1125.150"}], "cards": [{"id": "1"}],
        "rejectionInfo": {"code": "limit"})")
                           .value();
    EXPECT_FALSE(order.customerKey);
    EXPECT_EQ(order.scoring.value().status, BRKScoring::Status::timeout);
    EXPECT_FALSE(order.options.value().paymentAttemptNumber);
    // The text keeps its trailing zero; going through a number would give 1125.15.
    EXPECT_EQ(order.paymentInfo.at(0).amountStr, "1125.150");
    EXPECT_FALSE(order.cards.at(0).paymentSystem || order.cards.at(0).pan || order.cards.at(0).rebillId);
    EXPECT_TRUE(order.rejectionInfo.value().values.empty());

    // Each of these must fail the whole order: a number sent as text, a contact that does not fit
    // the record, and a stage with a capital letter.
    for (const char* members :
         {R"("paymentInfo": [{"no": "1", "date": "d", "amountStr": "1"}])",
          R"("autofill": {"contact": {"birth_date": "b", "fio": {"first_name": "А"}}})", R"("stage": "Paid")"}) {
        EXPECT_FALSE(decodeOrder(members)) << members;
    }
}

TEST(FillRequestTest, LeavesOutWhatIsAbsentAndWritesTheBirthDayInGMT)
{
    // Midnight in the given zone. At three hours east of GMT that is 21:00 on 9 May in GMT, so the
    // request carries the day before the one entered.
    const auto birth = [](const QTimeZone& zone) { return QDateTime(QDate(1990, 5, 10), QTime(0, 0), zone); };
    const BRKJuicyScoreValues juicyScore{};
    const auto contact = [&](const QDateTime& date, std::optional<QString> middleName) {
        const ScoringForm form{"И", "Ф", std::move(middleName), date, "e@x"};
        return Json(BRKFillRequest::scoring("A1", BRKFillContact::fromForm(form), juicyScore))["values"]["contact"];
    };
    EXPECT_EQ(
        contact(birth(QTimeZone::utc()), std::nullopt),
        Json::parse(R"({"fio":{"firstName":"И","lastName":"Ф"},"birthDate":"1990-05-10","email":"e@x"})").value());
    EXPECT_EQ(contact(birth(QTimeZone(3 * 3600)), "")["birthDate"], Json("1990-05-09"));
    // An empty middle name is written as an empty text, while a missing one leaves the member out,
    // as the comparison above shows.
    EXPECT_EQ(contact(birth(QTimeZone(3 * 3600)), "")["fio"]["middleName"], Json(""));

    // No operation type is set here, so fail-first-pay in the result is the default of the record.
    const BRKFillPaymentFailureRequest failure{.id = "A1",
                                               .values = {.payment = {.hookVersion = "3", .paymentApp = "SDK"}}};
    EXPECT_EQ(Json(BRKFillRequest::paymentFailure(failure)),
              Json::parse(R"({"id":"A1","values":{"payment":{"operationType":"fail-first-pay","hookVersion":"3",
                  "paymentApp":"SDK"}}})")
                  .value());
}

TEST(AmountFormatterTest, CutsKopecksWhateverTheRounding)
{
    // Precise cuts after two decimals, so 10.999 gives 10,99 and not 11,00. The argument false
    // leaves out the currency sign.
    EXPECT_EQ(AmountFormatter(AmountFormatter::RoundingType::precise, false).string(*Decimal::parse("10.999")),
              "10,99");
    EXPECT_EQ(AmountFormatter(AmountFormatter::RoundingType::roundedDown, false).string(*Decimal::parse("1501.5")),
              "1 501");
    // Half-even rounding goes to the nearest whole, here up from 1500.99. With the second argument
    // left out, a no-break space and the sign follow.
    EXPECT_EQ(AmountFormatter(AmountFormatter::RoundingType::roundedHalfEven).string(*Decimal::parse("1500.99")),
              "1 501\u00A0₽");
}

TEST(LogEventsTest, TheBuilderOverridesTheParametersAndKeepsAnAbsentPaymentId)
{
    // Both sides give a code and the one passed as an argument wins, while the type from the
    // parameters is kept.
    const SDKEvent entry = SDKEvents::makeEntry("m", reliability::Log::Level::error, "event", std::nullopt, "c",
                                                {{"code", "mine"}, {"type", "mine"}});
    EXPECT_EQ(Json(entry.metadata),
              Json(Json::Object{
                  {"code", "c"}, {"type", "mine"}, {"iosAppBundleId", HostApplication::current()->identifier()}}));

    const SDKEvent fail = SDKEvents::notifiedPaymentFail(std::nullopt, 5, BRKOrderStage::paymentFail, 2);
    // find() tells a member that is null from one that is missing, and must be checked before it
    // is dereferenced below.
    ASSERT_TRUE(fail.metadata.find("paymentId"));
    EXPECT_EQ(*fail.metadata.find("paymentId"), Json());
    EXPECT_EQ(Json(fail.metadata)["time"], Json(5));
    EXPECT_EQ(Json(fail.metadata)["stage"], Json("paymentFail"));
    EXPECT_EQ(Json(fail.metadata)["type"], Json("info"));
}

} // namespace

} // namespace parvelo::test
