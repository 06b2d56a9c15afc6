#include "tds/messages/CReq.h"

namespace parvelo::tds {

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

} // namespace parvelo::tds
