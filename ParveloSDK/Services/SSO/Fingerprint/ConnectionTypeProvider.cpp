#include "ParveloSDK/Services/SSO/Fingerprint/ConnectionTypeProvider.h"

#include "platform/core/device/Device.h"

#include <QStringList>

namespace parvelo {

namespace {

ConnectionType cellularType(const QString& radioTechnology)
{
    const QStringList secondGeneration{"GPRS", "Edge"};
    const QStringList thirdGeneration{"WCDMA",        "HSDPA",        "HSUPA",        "CDMA1x",
                                      "CDMAEVDORev0", "CDMAEVDORevA", "CDMAEVDORevB", "eHRPD"};
    if (secondGeneration.contains(radioTechnology, Qt::CaseInsensitive)) {
        return ConnectionType::edge;
    }
    if (thirdGeneration.contains(radioTechnology, Qt::CaseInsensitive)) {
        return ConnectionType::threeG;
    }
    return radioTechnology == "LTE" ? ConnectionType::lte : ConnectionType::otherCellular;
}

} // namespace

ConnectionType ConnectionTypeProvider::connectionType() const
{
    switch (Device::current()->connectionKind()) {
    case ConnectionKind::wifi:
    case ConnectionKind::wired: return ConnectionType::wifi;
    case ConnectionKind::cellular: return cellularType(Device::current()->radioTechnology().value_or(QString()));
    case ConnectionKind::none: break;
    }
    return ConnectionType::notReachable;
}

} // namespace parvelo
