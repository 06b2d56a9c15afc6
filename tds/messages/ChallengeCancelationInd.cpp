/*
 * Maps each cancellation reason to its two-digit code. The list goes from "01" to "03" with no
 * "02", so the codes must be spelled out instead of counted.
 */
#include "tds/messages/ChallengeCancelationInd.h"

namespace parvelo::tds {

WireNames<ChallengeCancelationInd> wireNames(ChallengeCancelationInd)
{
    using enum ChallengeCancelationInd;
    return {
        {CARDHOLDER_SELECTED_CANCEL, "01"},
        {TRANSACTION_TIMED_OUT_DECOUPLED_AUTHENTICATION, "03"},
        {TRANSACTION_TIMED_OUT_AT_ACS_OTHER_TIMEOUTS, "04"},
        {TRANSACTION_TIMED_OUT_AT_ACS_FIRST_CREQ_NOT_RECEIVED_BY_ACS, "05"},
        {TRANSACTION_ERROR, "06"},
        {UNKNOWN, "07"},
        {TRANSACTION_TIMED_OUT_AT_SDK, "08"},
    };
}

} // namespace parvelo::tds
