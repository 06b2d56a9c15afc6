/*
 * Compares analytics events and log entries with literal expectations, since their names and
 * spellings are what the receiving side sees. Analytics calls pass through the generated service
 * into a recording backend, while log entries are built directly and compared as JSON.
 */
#include "ParveloSDK/Telemetry/ParveloGeneratedAnalyticsService.h"
#include "ParveloSDK/Telemetry/SDKEvents.h"
#include "platform/core/device/HostApplication.h"
#include "tests/services/backend/Fakes.h"

#include <gtest/gtest.h>

namespace parvelo::test {

namespace {

TEST(AnalyticsEventsTest, UnsetFlagsAreLeftOutAndOnlyTheAmountIsANumber)
{
    const auto backend = std::make_shared<RecordingAnalytics>();
    ParveloGeneratedAnalyticsService analytics(backend);

    // A flag that is set travels as the text "true", and those left out of the braces get no key.
    analytics.sdkClosed("shop", BRMAScreen::errorScreen, {.callSupport = BRMAAuth::yes});
    analytics.telephoneInputContinueButton("shop", std::nullopt);
    analytics.paymentScheduleShown("shop", 1500.5, BRMAAuth::no, BRMAAuth::yes);
    analytics.paymentSchedulePayButton(BRMAPayType::newCard, "shop");
    // An empty error code is still a value and is sent, unlike the absent one above.
    analytics.checkPaymentEACQError("shop", "", BRMAPayMethod::newCard);

    // The spellings differ on purpose of the check: "New_card" as a pay type, "New_Card" as a pay
    // method.
    const std::vector<std::pair<QString, Json>> expected{
        {"SDK_Closed", json(R"({"Partner": "shop", "Screen": "error_screen", "Call_Support": "true"})")},
        {"Telephone_Input_Continue_Button", json(R"({"Partner": "shop"})")},
        {"Payment_Schedule_Shown",
         json(R"({"Partner": "shop", "Amount": 1500.5, "Auth": "false", "Personal_info_update": "true"})")},
        {"Payment_Schedule_Pay_Button", json(R"({"Partner": "shop", "Pay_type": "New_card"})")},
        {"Check_Payment_EACQ_Error", json(R"({"Partner": "shop", "error_code": "", "Pay_Method": "New_Card"})")},
    };
    EXPECT_EQ(backend->events, expected);
}

TEST(LogEventsTest, APaymentIsLoggedByItsKindWithTheHostsIdentifier)
{
    const SDKEvent event = SDKEvents::successfullyPaid(acquiring::payment_source::ParentPayment{"rebill"});

    const Json::Object expected{
        {"paymentMethod", "Attach card"},
        {"type", "success"},
        {"code", "paid"},
        {"iosAppBundleId", HostApplication::current()->identifier()},
    };
    EXPECT_EQ(event.tag, "event");
    EXPECT_EQ(Json(event.metadata), Json(expected));
}

TEST(LogEventsTest, TheBuilderOverridesTheParametersAndKeepsAnAbsentPaymentId)
{
    // The entry's own code "c" wins over the "mine" passed in, while type, which the builder does
    // not set here, keeps the passed value.
    const SDKEvent entry = SDKEvents::makeEntry("m", reliability::Log::Level::error, "event", std::nullopt, "c",
                                                {{"code", "mine"}, {"type", "mine"}});
    EXPECT_EQ(Json(entry.metadata),
              Json(Json::Object{
                  {"code", "c"}, {"type", "mine"}, {"iosAppBundleId", HostApplication::current()->identifier()}}));

    const SDKEvent fail = SDKEvents::notifiedPaymentFail(std::nullopt, 5, BRKOrderStage::paymentFail, 2);
    // Looked up first because a missing key must fail: the id has to be present and null, not left
    // out.
    ASSERT_TRUE(fail.metadata.find("paymentId"));
    EXPECT_EQ(*fail.metadata.find("paymentId"), Json());
    EXPECT_EQ(Json(fail.metadata)["time"], Json(5));
    EXPECT_EQ(Json(fail.metadata)["stage"], Json("paymentFail"));
    EXPECT_EQ(Json(fail.metadata)["type"], Json("info"));
}

} // namespace

} // namespace parvelo::test
