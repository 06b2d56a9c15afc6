#pragma once

namespace parvelo::tds {

/// The facts of the device information; each travels under its four-character code.
enum class DeviceInfoParameter {
    PLATFORM,
    DEVICE_MODEL,
    OS_NAME,
    OS_VERSION,
    LOCALE,
    TIME_ZONE,
    ADVERTISING_ID,
    SCREEN_RESOLUTION,
    DEVICE_NAME,
    IP_ADDRESS,
    LATITUDE,
    LONGITUDE,
    WTF_PARAM,
    SDK_APP_ID,
    SDK_VERSION,
    IDENTIFIER_FOR_VENDOR,
    USER_INTERFACE_IDIOM,
    FONT_FAMILY_NAMES,
    FONT_NAMES_FOR_FAMILY_NAME,
    SYSTEM_FONT,
    LABEL_FONT_SIZE,
    BUTTON_FONT_SIZE,
    SMALL_SYSTEM_FONT_SIZE,
    SYSTEM_FONT_SIZE,
    SYSTEM_LOCALE,
    AVAILABLE_LOCALES,
    PREFERRED_LANGUAGES,
    DEFAULT_TIME_ZONE,
    APPS_RECIPT,
};

} // namespace parvelo::tds
