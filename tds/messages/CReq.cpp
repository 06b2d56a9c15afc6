/*
 * Builds the JSON form of a challenge request and supplies the code tables for two of its
 * enumerations. Members with a plain type are written unconditionally, optional ones only when
 * they hold a value.
 */
#include "tds/messages/CReq.h"

namespace parvelo::tds {

// Checks and fills in nothing: a plain member that the caller left unset still goes out, as an
// empty string. The message type, version and counter must therefore be set beforehand.
Json::Object CReq::toJson() const
{
    Json::Object json;
    json.setIfPresent("threeDSRequestorAppURL", threeDSRequestorAppURL);
    json.set("threeDSServerTransID", threeDSServerTransID);
    json.set("acsTransID", acsTransID);
    json.setIfPresent("challengeCancel", challengeCancel);
    json.setIfPresent("challengeDataEntry", challengeDataEntry);
    json.setIfPresent("challengeHTMLDataEntry", challengeHTMLDataEntry);
    json.setIfPresent("challengeNoEntry", challengeNoEntry);
    json.setIfPresent("challengeWindowSize", challengeWindowSize);
    json.setIfPresent("messageExtension", messageExtension);
    json.set("messageType", messageType);
    json.set("messageVersion", messageVersion);
    json.setIfPresent("oobContinue", oobContinue);
    json.setIfPresent("resendChallenge", resendChallenge);
    json.set("sdkTransID", sdkTransID);
    json.set("sdkCounterStoA", sdkCounterStoA);
    json.setIfPresent("whitelistingDataEntry", whitelistingDataEntry);
    return json;
}

// The codes skip "02", so a code cannot be computed from an enumerator's position:
// TRANSACTION_TIMED_OUT_DECOUPLED_AUTHENTICATION is second in the list but is sent as "03".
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

WireNames<ChallengeWindowSize> wireNames(ChallengeWindowSize)
{
    using enum ChallengeWindowSize;
    return {{XS, "01"}, {S, "02"}, {M, "03"}, {L, "04"}, {FULL_SCREEN, "05"}};
}

} // namespace parvelo::tds
