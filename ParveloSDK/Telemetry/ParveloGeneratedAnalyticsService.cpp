/*
 * Turns calls about screens, buttons and payment outcomes into named analytics events. Each public
 * method fixes its event's name and parameter keys, then passes them to send, which adds the
 * partner and forwards the event to the shared backend. The service keeps no state between calls
 * besides that backend, so it neither orders events nor drops repeated ones. Event names and keys
 * are plain literals with uneven spelling, and whatever reads the events has to match them
 * exactly.
 */
#include "ParveloSDK/Telemetry/ParveloGeneratedAnalyticsService.h"

#include <utility>

namespace parvelo {

// The backend is shared with its other owners and kept alive by this object. It must not be null,
// since send dereferences it without a check.
ParveloGeneratedAnalyticsService::ParveloGeneratedAnalyticsService(std::shared_ptr<IAnalyticsBackend> analytics)
    : m_analytics(std::move(analytics))
{
}

void ParveloGeneratedAnalyticsService::sdkClosed(const QString& partner, BRMAScreen screen, const SDKClosedFlags& flags)
{
    Json::Object parameters{{"Screen", screen}};
    // The flags are added one by one because a flag that has no value is to leave its key out,
    // which differs from reporting a no.
    parameters.setIfPresent("Auth", flags.auth);
    parameters.setIfPresent("Scoring", flags.scoring);
    parameters.setIfPresent("Personal_info_update", flags.personalInfoUpdate);
    parameters.setIfPresent("Payment_in_progress", flags.paymentInProgress);
    parameters.setIfPresent("Call_Support", flags.callSupport);
    send("SDK_Closed", partner, parameters);
}

void ParveloGeneratedAnalyticsService::paymentScheduleShown(const QString& partner, double amount, BRMAAuth auth,
                                                            BRMAAuth personalInfoUpdate)
{
    send("Payment_Schedule_Shown", partner,
         {{"Amount", amount}, {"Auth", auth}, {"Personal_info_update", personalInfoUpdate}});
}

void ParveloGeneratedAnalyticsService::paymentScheduleStartFlowButton(BRMAButton button, const QString& partner)
{
    send("Payment_Schedule_Start_Flow_Button", partner, {{"Button", button}});
}

void ParveloGeneratedAnalyticsService::paymentScheduleLogoutButton(const QString& partner)
{
    send("Payment_Schedule_Logout_Button", partner);
}

void ParveloGeneratedAnalyticsService::paymentSchedulePayButton(BRMAPayType payType, const QString& partner)
{
    send("Payment_Schedule_Pay_Button", partner, {{"Pay_type", payType}});
}

void ParveloGeneratedAnalyticsService::scoringCompleted(const QString& partner, BRMAStage stage)
{
    send("Scoring_Completed", partner, {{"Stage", stage}});
}

void ParveloGeneratedAnalyticsService::checkPaymentResult(const QString& partner, BRMAResult result,
                                                          BRMAPayMethod payMethod)
{
    send("Check_Payment_Result", partner, {{"Result", result}, {"Pay_Method", payMethod}});
}

void ParveloGeneratedAnalyticsService::checkPaymentEACQError(const QString& partner, const QString& errorCode,
                                                             BRMAPayMethod payMethod)
{
    // The key is "error_code" here and in Error_Payment_Screen_Shown, but "Error_Code" in
    // Error_Auth_Screen_Shown; unifying them would split the data already gathered under either
    // key.
    send("Check_Payment_EACQ_Error", partner, {{"error_code", errorCode}, {"Pay_Method", payMethod}});
}

void ParveloGeneratedAnalyticsService::telephoneInputShown(const QString& partner, BRMAAuth clientInitialized)
{
    send("Telephone_Input_Shown", partner, {{"Client_initialized", clientInitialized}});
}

void ParveloGeneratedAnalyticsService::telephoneInputContinueButton(const QString& partner,
                                                                    std::optional<BRMAAuth> changePhone)
{
    // An empty changePhone sends the event without Change_phone, so the partner is then its only
    // parameter.
    send("Telephone_Input_Continue_Button", partner, Json::Object().setIfPresent("Change_phone", changePhone));
}

void ParveloGeneratedAnalyticsService::telephoneInputSmsCodeShown(const QString& partner)
{
    send("Telephone_Input_SmsCode_Shown", partner);
}

void ParveloGeneratedAnalyticsService::errorAuthScreenShown(const QString& partner, const QString& errorCode)
{
    send("Error_Auth_Screen_Shown", partner, {{"Error_Code", errorCode}});
}

void ParveloGeneratedAnalyticsService::changePhoneButton(const QString& partner)
{
    send("Change_Phone_Button", partner);
}

void ParveloGeneratedAnalyticsService::personalDataShown(const QString& partner)
{
    send("Personal_Data_Shown", partner);
}

void ParveloGeneratedAnalyticsService::newCardPayShown(const QString& partner)
{
    send("New_Card_Pay_Shown", partner);
}

void ParveloGeneratedAnalyticsService::checkPaymentShown(const QString& partner, BRMAPayMethod payMethod)
{
    send("Check_Payment_Shown", partner, {{"Pay_Method", payMethod}});
}

void ParveloGeneratedAnalyticsService::checkPaymentOrderCanceled(const QString& partner)
{
    send("Check_Payment_Order_Canceled", partner);
}

void ParveloGeneratedAnalyticsService::errorPaymentScreenShown(const QString& partner, const QString& errorCode)
{
    send("Error_Payment_Screen_Shown", partner, {{"error_code", errorCode}});
}

void ParveloGeneratedAnalyticsService::noMoneyScreenShown(const QString& partner)
{
    // Unlike the other event names, this one has lower-case words after "Money"; the text is what
    // identifies the event, so keep it as it is.
    send("No_Money_screen_shown", partner);
}

void ParveloGeneratedAnalyticsService::errorScreenShown(const QString& partner, BRMASource source)
{
    send("Error_Screen_Shown", partner, {{"Source", source}});
}

void ParveloGeneratedAnalyticsService::send(const QString& name, const QString& partner, const Json::Object& parameters)
{
    // Partner goes in first and the event's own parameters are merged after it. For partner "p1"
    // and a paid stage, Scoring_Completed carries Partner "p1" and Stage "paid". No event above
    // uses the key Partner itself, and a new one should not, as the two values would compete for
    // one key.
    m_analytics->logEvent(name, Json::Object{{"Partner", partner}}.setAll(parameters));
}

} // namespace parvelo
