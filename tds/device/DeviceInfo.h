#pragma once

#include "platform/core/json/JsonReader.h"

#include <QString>
#include <QStringList>
#include <map>

namespace parvelo::tds {

/// What the directory server is told about the device. Both maps are keyed by the codes of `DeviceInfoParameter`.
struct DeviceInfo {
    using Parameters = std::map<QString, QString>;

    static constexpr auto dataVersion = "1.4";

    Parameters deviceData{};
    /// The reason why each of these is not in `deviceData`.
    Parameters notAvailableDeviceParameters{};
    /// The ids of the service's warnings.
    QStringList securityWarning{};

    [[nodiscard]] static DeviceInfo fromJson(JsonReader& reader);
    /// The last two members are left out when they are empty.
    [[nodiscard]] Json::Object toJson() const;
};

} // namespace parvelo::tds
