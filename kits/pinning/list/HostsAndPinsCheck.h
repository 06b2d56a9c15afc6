#pragma once

#include "kits/pinning/list/Configuration.h"

#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>
#include <utility>

namespace parvelo::pinning {

/// What a list of hosts and pins must hold to be put into force, whichever way it came: the pins service's answer, the
/// copy kept of the last one, or the fallback file. A list short of it would leave hosts unpinned without a word, or
/// refuse every connection to them.
struct HostsAndPinsRules {
    /// A host that the list must pin, such as the backend's, and the settings whose addresses are on it, by which a
    /// list that leaves it out is told: the list may be right and a setting name a wrong host.
    struct RequiredHost {
        QString host;
        QStringList settings{};

        bool operator==(const RequiredHost&) const = default;
    };

    /// Matched without regard to letter case.
    QList<RequiredHost> requiredHosts{};

    /// Rules by which the servers at these addresses must be pinned, each given with the name of the setting that holds
    /// it.
    [[nodiscard]] static HostsAndPinsRules pinning(const QList<std::pair<QString, QUrl>>& servers);
};

/// Past this a file of hosts and pins is not read, nor a download of them: it is no list that a deployment ships.
inline constexpr qint64 maxHostsAndPinsFileSize = 1 << 20;

/// Why the list may not be used, naming the host and the pin at fault; none for a list that may. A list must name a
/// host, every host must have a pin, every pin must be the Base64 of a SHA-256 digest (32 bytes), and each required
/// host must be listed.
[[nodiscard]] std::optional<QString> problemOf(const HostsAndPins& list, const HostsAndPinsRules& rules);

/// Where a list comes from, for a report of one that is not used.
enum class HostsAndPinsSource {
    /// The pins service's answer.
    download,
    /// The copy of an earlier answer, in the application's defaults.
    storedCopy,
    /// The list that stands in until one has been downloaded.
    fallbackFile,
};

/// A list that was not put into force, and why.
struct RefusedHostsAndPins {
    HostsAndPinsSource source;
    QString problem;

    bool operator==(const RefusedHostsAndPins&) const = default;
};

/// A list that may be put into force, and where it comes from.
struct SourcedHostsAndPins {
    HostsAndPins list;
    HostsAndPinsSource source;

    bool operator==(const SourcedHostsAndPins&) const = default;
};

/// A list whose pins for a host are of none of the keys that its server showed.
struct UnfitHostsAndPins {
    HostsAndPinsSource source;
    /// The list was in force, so that the server was refused; otherwise it is the fallback file, which would refuse it
    /// whenever it stands in.
    bool isInForce = false;
    QString host;
    QStringList pins;
    /// The pins of the keys of the server's verified path, from its own certificate to its root.
    QStringList keys;

    bool operator==(const UnfitHostsAndPins&) const = default;
};

} // namespace parvelo::pinning
