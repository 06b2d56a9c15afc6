/*
 * Turns the device description into JSON, under keys that mix camel case with the snake case of
 * the screen sizes.
 */
#include "kits/acquiring/api/threeds/ThreeDSDeviceInfo.h"

namespace parvelo::acquiring {

Json::Object ThreeDSDeviceInfo::toJson() const
{
    Json::Object json;
    json.set("threeDSCompInd", threeDSCompInd);
    json.set("javaEnabled", javaEnabled);
    json.set("colorDepth", colorDepth);
    json.set("language", language);
    json.set("timezone", timezone);
    json.set("screen_height", screenHeight);
    json.set("screen_width", screenWidth);
    json.set("cresCallbackUrl", cresCallbackUrl);
    // These six are left out when they hold no value, so a browser flow sends none of them.
    // `sdkInterface` and `sdkUiType` have defaults and go out in both flows.
    json.setIfPresent("sdkAppID", sdkAppID);
    json.setIfPresent("sdkEphemPubKey", sdkEphemPubKey);
    json.setIfPresent("sdkReferenceNumber", sdkReferenceNumber);
    json.setIfPresent("sdkTransID", sdkTransID);
    json.setIfPresent("sdkMaxTimeout", sdkMaxTimeout);
    json.setIfPresent("sdkEncData", sdkEncData);
    json.set("sdkInterface", sdkInterface);
    json.set("sdkUiType", sdkUiType);
    return json;
}

} // namespace parvelo::acquiring
