#pragma once

#include "platform/core/Replaceable.h"

#include <QSize>
#include <QString>
#include <QStringList>
#include <QTimeZone>

#include <optional>
#include <vector>

namespace parvelo {

struct ScreenMetrics {
    /// In points; empty without a screen.
    QSize size{0, 0};
    /// Pixels a point.
    double scale = 1;

    [[nodiscard]] QSize pixelSize() const { return size * scale; }
};

struct NetworkAddress {
    enum class Family { ipv4, ipv6 };

    QString interfaceName;
    Family family = Family::ipv4;
    /// Numeric, without a scope.
    QString address;
};

enum class ConnectionKind { none, wifi, wired, cellular };

struct GeoLocation {
    double latitude = 0;
    double longitude = 0;
};

/// Facts about the machine, readable from any thread: `Device::current()->model()`. These answers
/// come from the system; a replacement overrides those it wants to change.
class Device {
public:
    virtual ~Device() = default;

    [[nodiscard]] static Replaceable<Device>& current();

    /// The machine field of `uname`: "x86_64".
    [[nodiscard]] virtual QString machine() const;
    /// The product name that the firmware reports, else the machine.
    [[nodiscard]] virtual QString model() const;
    /// The host name.
    [[nodiscard]] virtual QString name() const;
    /// "Linux".
    [[nodiscard]] virtual QString systemName() const;
    /// The kernel's version, numbers only: "6.1.0".
    [[nodiscard]] virtual QString systemVersion() const;

    /// The primary screen.
    [[nodiscard]] virtual ScreenMetrics screen() const;

    /// "ru_RU".
    [[nodiscard]] virtual QString localeIdentifier() const;
    /// Such as "ru-RU", the most wanted first; never empty.
    [[nodiscard]] virtual QStringList preferredLanguages() const;
    [[nodiscard]] virtual QTimeZone timeZone() const;

    /// Of the interfaces that are up, loopback excepted; those of the default route come first.
    [[nodiscard]] virtual std::vector<NetworkAddress> addresses() const;
    [[nodiscard]] virtual ConnectionKind connectionKind() const;

    // Linux has no source for these three, so the system's answer is "none".
    [[nodiscard]] virtual std::optional<QString> radioTechnology() const;
    [[nodiscard]] virtual std::optional<QString> advertisingIdentifier() const;
    [[nodiscard]] virtual std::optional<GeoLocation> location() const;
};

} // namespace parvelo
