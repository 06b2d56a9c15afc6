/*
 * Holds the table that pairs each payment object with its wire text, such as gamblingBet with
 * "gambling_bet".
 */
#include "kits/acquiring/api/receipt/PaymentObject.h"

namespace parvelo::acquiring {

// The argument is unnamed and unread: its type alone picks this overload. A new enumerator needs a
// row here by hand, as nothing in the function makes the compiler ask for one.
WireNames<PaymentObject> wireNames(PaymentObject)
{
    return {
        {PaymentObject::excise, "excise"},
        {PaymentObject::job, "job"},
        {PaymentObject::service, "service"},
        {PaymentObject::gamblingBet, "gambling_bet"},
        {PaymentObject::gamblingPrize, "gambling_prize"},
        {PaymentObject::lottery, "lottery"},
        {PaymentObject::lotteryPrize, "lottery_prize"},
        {PaymentObject::intellectualActivity, "intellectual_activity"},
        {PaymentObject::payment, "payment"},
        {PaymentObject::agentCommission, "agent_commission"},
        {PaymentObject::composite, "composite"},
        {PaymentObject::another, "another"},
    };
}

} // namespace parvelo::acquiring
