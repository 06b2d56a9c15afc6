/*
 * Lists the reasons without their codes; the numeric values differ from those, as
 * CARDHOLDER_SELECTED_CANCEL is 0 but travels as "01".
 */
#pragma once

namespace parvelo::tds {

/// Why a challenge was cancelled.
enum class ChallengeCancelationInd {
    CARDHOLDER_SELECTED_CANCEL,
    TRANSACTION_TIMED_OUT_DECOUPLED_AUTHENTICATION,
    TRANSACTION_TIMED_OUT_AT_ACS_OTHER_TIMEOUTS,
    TRANSACTION_TIMED_OUT_AT_ACS_FIRST_CREQ_NOT_RECEIVED_BY_ACS,
    TRANSACTION_ERROR,
    UNKNOWN,
    TRANSACTION_TIMED_OUT_AT_SDK,
};

} // namespace parvelo::tds
