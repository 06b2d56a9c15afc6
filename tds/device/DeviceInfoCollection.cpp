#include "tds/device/DeviceInfoCollection.h"

#include "platform/core/device/Device.h"
#include "platform/core/encoding/Uuid.h"
#include "platform/core/text/DoubleText.h"
#include "platform/core/time/Clock.h"
#include "platform/store/DeviceIdentifier.h"
#include "tds/Versions.h"
#include "tds/device/DeviceModelName.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLocale>

namespace parvelo::tds {

namespace {

using enum DeviceInfoParameter;

/// Directory servers choose the meaning of the "I" parameters by this name.
constexpr auto platformName = "iOS";
constexpr auto fallbackLocale = "en-US";
constexpr auto loopbackAddress = "127.0.0.1";

constexpr auto permissionNotGranted = "RE03";
constexpr auto valueNotAvailable = "RE04";

void set(DeviceInfo& info, DeviceInfoParameter parameter, const QString& value)
{
    info.deviceData[wireName(parameter)] = value;
}

void mark(DeviceInfo& info, DeviceInfoParameter parameter, const QString& reason)
{
    info.notAvailableDeviceParameters[wireName(parameter)] = reason;
}

QString normalizedLocale(const QString& identifier)
{
    if (identifier.contains(u'-')) {
        return identifier;
    }
    const QStringList pieces = identifier.split(u'_', Qt::SkipEmptyParts);
    return pieces.size() < 2 ? QString(fallbackLocale) : pieces.first(2).join(u'-');
}

QString availableLocales()
{
    QStringList names;
    for (const QLocale& locale :
         QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory)) {
        names.append(locale.name());
    }
    names.removeDuplicates();
    return names.join(u',');
}

QString pointSize(const QFont& font)
{
    return doubleText(QFontInfo(font).pointSizeF());
}

void addSystem(DeviceInfo& info, const Device& device)
{
    const QSize screen = device.screen().size;
    const auto addresses = device.addresses();
    set(info, PLATFORM, platformName);
    set(info, DEVICE_MODEL, deviceModelName(device.model()));
    set(info, OS_NAME, device.systemName());
    set(info, OS_VERSION, device.systemVersion());
    set(info, SCREEN_RESOLUTION, doubleText(screen.width()) + u'x' + doubleText(screen.height()));
    set(info, DEVICE_NAME, device.name());
    set(info, IP_ADDRESS, addresses.empty() ? loopbackAddress : addresses.front().address);
    set(info, SDK_VERSION, sdkVersion);
    for (const auto parameter : {WTF_PARAM, USER_INTERFACE_IDIOM, APPS_RECIPT}) {
        mark(info, parameter, valueNotAvailable);
    }
}

void addIdentifiers(DeviceInfo& info, const Device& device)
{
    if (const auto advertisingId = device.advertisingIdentifier()) {
        set(info, ADVERTISING_ID, advertisingId->toUpper());
    } else {
        mark(info, ADVERTISING_ID, valueNotAvailable);
    }
    if (const auto vendorId = store::deviceIdentifier()) {
        set(info, SDK_APP_ID, uuidString(*vendorId));
        set(info, IDENTIFIER_FOR_VENDOR, uuidString(*vendorId));
    }
}

void addLocation(DeviceInfo& info, const Device& device)
{
    if (const auto location = device.location()) {
        set(info, LATITUDE, doubleText(location->latitude));
        set(info, LONGITUDE, doubleText(location->longitude));
    } else {
        mark(info, LATITUDE, permissionNotGranted);
        mark(info, LONGITUDE, permissionNotGranted);
    }
}

void addRegion(DeviceInfo& info, const Device& device, const QString& localeIdentifier)
{
    const QString timeZone = device.timeZone().abbreviation(Clock::current()->now());
    set(info, LOCALE, normalizedLocale(localeIdentifier));
    set(info, TIME_ZONE, timeZone);
    set(info, DEFAULT_TIME_ZONE, timeZone);
    set(info, SYSTEM_LOCALE, device.localeIdentifier());
    set(info, AVAILABLE_LOCALES, availableLocales());
    set(info, PREFERRED_LANGUAGES, device.preferredLanguages().join(u','));
}

void addFonts(DeviceInfo& info)
{
    const QStringList families = QFontDatabase::families();
    QString fontNames;
    for (const QString& family : families) {
        fontNames += family + ": " + QFontDatabase::styles(family).join(u',');
    }
    const QFont systemFont = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    set(info, FONT_FAMILY_NAMES, families.join(u','));
    set(info, FONT_NAMES_FOR_FAMILY_NAME, fontNames);
    set(info, SYSTEM_FONT, systemFont.toString());
    set(info, LABEL_FONT_SIZE, pointSize(QApplication::font("QLabel")));
    set(info, BUTTON_FONT_SIZE, pointSize(QApplication::font("QPushButton")));
    set(info, SMALL_SYSTEM_FONT_SIZE, pointSize(QFontDatabase::systemFont(QFontDatabase::SmallestReadableFont)));
    set(info, SYSTEM_FONT_SIZE, pointSize(systemFont));
}

} // namespace

DeviceInfo collectDeviceInfo(const QString& localeIdentifier)
{
    const auto device = Device::current().get();
    DeviceInfo info;
    addSystem(info, *device);
    addIdentifiers(info, *device);
    addLocation(info, *device);
    addRegion(info, *device, localeIdentifier);
    addFonts(info);
    return info;
}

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
