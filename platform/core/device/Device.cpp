#include "platform/core/device/Device.h"

#include <QFile>
#include <QGuiApplication>
#include <QLocale>
#include <QScopeGuard>
#include <QScreen>
#include <QSysInfo>
#include <QVersionNumber>

#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/utsname.h>

#include <algorithm>
#include <array>
#include <memory>

namespace parvelo {

namespace {

utsname systemRecord()
{
    utsname record{};
    uname(&record);
    return record;
}

QString readSystemFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
}

/// The bare "C" locale names no language, which servers would not understand.
QLocale systemLocale()
{
    const QLocale locale = QLocale::system();
    return locale.language() == QLocale::C ? QLocale(QLocale::English, QLocale::UnitedStates) : locale;
}

QString defaultRouteInterface()
{
    for (const QString& route : readSystemFile("/proc/net/route").split(u'\n')) {
        const QString destination = route.section(u'\t', 1, 1);
        if (destination == u"00000000") {
            return route.section(u'\t', 0, 0);
        }
    }
    return {};
}

std::optional<NetworkAddress> usableAddress(const ifaddrs& entry)
{
    const bool isUsable = (entry.ifa_flags & IFF_RUNNING) && !(entry.ifa_flags & IFF_LOOPBACK) && entry.ifa_addr;
    if (!isUsable || (entry.ifa_addr->sa_family != AF_INET && entry.ifa_addr->sa_family != AF_INET6)) {
        return std::nullopt;
    }
    const bool isIpv4 = entry.ifa_addr->sa_family == AF_INET;
    const socklen_t size = isIpv4 ? sizeof(sockaddr_in) : sizeof(sockaddr_in6);
    std::array<char, NI_MAXHOST> host{};
    if (getnameinfo(entry.ifa_addr, size, host.data(), host.size(), nullptr, 0, NI_NUMERICHOST) != 0) {
        return std::nullopt;
    }
    return NetworkAddress{
        .interfaceName = QString::fromUtf8(entry.ifa_name),
        .family = isIpv4 ? NetworkAddress::Family::ipv4 : NetworkAddress::Family::ipv6,
        .address = QString::fromLatin1(host.data()).section(u'%', 0, 0),
    };
}

} // namespace

Replaceable<Device>& Device::current()
{
    // Never destroyed: background work may ask while the process exits.
    static auto& device = *new Replaceable<Device>(std::make_shared<Device>());
    return device;
}

QString Device::machine() const
{
    return QString::fromUtf8(systemRecord().machine);
}

QString Device::model() const
{
    const QString product = readSystemFile("/sys/class/dmi/id/product_name");
    return product.isEmpty() ? machine() : product;
}

QString Device::name() const
{
    return QSysInfo::machineHostName();
}

QString Device::systemName() const
{
    return QString::fromUtf8(systemRecord().sysname);
}

QString Device::systemVersion() const
{
    return QVersionNumber::fromString(QSysInfo::kernelVersion()).toString();
}

ScreenMetrics Device::screen() const
{
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (!primary) {
        return {};
    }
    return {.size = primary->size(), .scale = primary->devicePixelRatio()};
}

QString Device::localeIdentifier() const
{
    return systemLocale().name();
}

QStringList Device::preferredLanguages() const
{
    QStringList languages = systemLocale().uiLanguages();
    languages.prepend(systemLocale().name().replace(u'_', u'-'));
    languages.removeDuplicates();
    return languages;
}

QTimeZone Device::timeZone() const
{
    const QTimeZone zone = QTimeZone::systemTimeZone();
    return zone.isValid() ? zone : QTimeZone::utc();
}

std::vector<NetworkAddress> Device::addresses() const
{
    ifaddrs* entries = nullptr;
    if (getifaddrs(&entries) != 0) {
        return {};
    }
    const auto cleanup = qScopeGuard([&] { freeifaddrs(entries); });
    std::vector<NetworkAddress> found;
    for (const ifaddrs* entry = entries; entry; entry = entry->ifa_next) {
        if (const auto address = usableAddress(*entry)) {
            found.push_back(*address);
        }
    }
    const QString preferred = defaultRouteInterface();
    std::ranges::stable_partition(found,
                                  [&](const NetworkAddress& address) { return address.interfaceName == preferred; });
    return found;
}

ConnectionKind Device::connectionKind() const
{
    const std::vector<NetworkAddress> found = addresses();
    if (found.empty()) {
        return ConnectionKind::none;
    }
    const QString properties =
        readSystemFile(QStringLiteral("/sys/class/net/%1/uevent").arg(found.front().interfaceName));
    if (properties.contains(u"DEVTYPE=wlan")) {
        return ConnectionKind::wifi;
    }
    return properties.contains(u"DEVTYPE=wwan") ? ConnectionKind::cellular : ConnectionKind::wired;
}

std::optional<QString> Device::radioTechnology() const
{
    return std::nullopt;
}

std::optional<QString> Device::advertisingIdentifier() const
{
    return std::nullopt;
}

std::optional<GeoLocation> Device::location() const
{
    return std::nullopt;
}

} // namespace parvelo
