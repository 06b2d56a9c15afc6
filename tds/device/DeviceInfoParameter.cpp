#include "tds/device/DeviceInfoParameter.h"

namespace parvelo::tds {

WireNames<DeviceInfoParameter> wireNames(DeviceInfoParameter)
{
    using enum DeviceInfoParameter;
    return {
        {PLATFORM, "C001"},
        {DEVICE_MODEL, "C002"},
        {OS_NAME, "C003"},
        {OS_VERSION, "C004"},
        {LOCALE, "C005"},
        {TIME_ZONE, "C006"},
        {ADVERTISING_ID, "C007"},
        {SCREEN_RESOLUTION, "C008"},
        {DEVICE_NAME, "C009"},
        {IP_ADDRESS, "C010"},
        {LATITUDE, "C011"},
        {LONGITUDE, "C012"},
        {WTF_PARAM, "C013"},
        {SDK_APP_ID, "C014"},
        {SDK_VERSION, "C015"},
        {IDENTIFIER_FOR_VENDOR, "I001"},
        {USER_INTERFACE_IDIOM, "I002"},
        {FONT_FAMILY_NAMES, "I003"},
        {FONT_NAMES_FOR_FAMILY_NAME, "I004"},
        {SYSTEM_FONT, "I005"},
        {LABEL_FONT_SIZE, "I006"},
        {BUTTON_FONT_SIZE, "I007"},
        {SMALL_SYSTEM_FONT_SIZE, "I008"},
        {SYSTEM_FONT_SIZE, "I009"},
        {SYSTEM_LOCALE, "I010"},
        {AVAILABLE_LOCALES, "I011"},
        {PREFERRED_LANGUAGES, "I012"},
        {DEFAULT_TIME_ZONE, "I013"},
        {APPS_RECIPT, "I014"},
    };
}

} // namespace parvelo::tds
