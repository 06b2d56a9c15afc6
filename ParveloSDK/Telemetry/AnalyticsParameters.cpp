/*
 * Supplies the texts by which the analytics enums appear in event parameters. Each overload is
 * picked by the type of its unnamed argument and returns the whole table for that enum, so a new
 * enumerator needs its pair added here as well as in the enum.
 */
#include "ParveloSDK/Telemetry/AnalyticsParameters.h"

namespace parvelo {

WireNames<BRMAScreen> wireNames(BRMAScreen)
{
    using enum BRMAScreen;
    return {
        {paymentSchedule, "payment_schedule"},
        {errorAuthScreen, "error_auth_screen"},
        {scoringFailure, "scoring_failure"},
        {errorPaymentScreen, "error_payment_screen"},
        {noMoney, "no_money"},
        {errorScreen, "error_screen"},
        {orderCanceled, "order_canceled"},
        {parveloNotAvailable, "parvelo_not_available"},
    };
}

WireNames<BRMAButton> wireNames(BRMAButton)
{
    using enum BRMAButton;
    return {{commonContinue, "common_continue"}, {payNowPrediction, "pay_now_prediction"}};
}

WireNames<BRMAPayType> wireNames(BRMAPayType)
{
    using enum BRMAPayType;
    return {{ap, "AP"}, {gp, "GP"}, {card, "Card"}, {newCard, "New_card"}};
}

WireNames<BRMAStage> wireNames(BRMAStage)
{
    using enum BRMAStage;
    return {{payment, "payment"}, {rejected, "rejected"}, {canceled, "canceled"}, {paid, "paid"}};
}

WireNames<BRMAResult> wireNames(BRMAResult)
{
    using enum BRMAResult;
    // The text "rejected" also belongs to BRMAStage; the two stay apart in events because one goes
    // under the key Result and the other under Stage.
    return {{success, "success"}, {fail, "fail"}, {pending, "pending"}, {rejected, "rejected"}};
}

WireNames<BRMAPayMethod> wireNames(BRMAPayMethod)
{
    using enum BRMAPayMethod;
    return {{ap, "AP"}, {gp, "GP"}, {newCard, "New_Card"}, {card, "Card"}};
}

WireNames<BRMASource> wireNames(BRMASource)
{
    using enum BRMASource;
    return {
        {auth, "auth"},     {personalData, "personal_data"}, {paymentScreen, "payment_screen"},
        {config, "config"}, {updSession, "upd_session"},     {paymentSchedule, "payment_schedule"},
    };
}

WireNames<BRMAAuth> wireNames(BRMAAuth)
{
    using enum BRMAAuth;
    // These are words, not booleans: a yes for Personal_info_update is named "true".
    return {{yes, "true"}, {no, "false"}};
}

} // namespace parvelo
