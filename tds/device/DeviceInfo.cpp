#include "tds/device/DeviceInfo.h"

namespace parvelo::tds {

DeviceInfo DeviceInfo::fromJson(JsonReader& reader)
{
    return {
        .deviceData = reader.required<Parameters>("DD"),
        .notAvailableDeviceParameters = reader.optional<Parameters>("DPNA").value_or(Parameters()),
        .securityWarning = reader.optional<QStringList>("SW").value_or(QStringList()),
    };
}

Json::Object DeviceInfo::toJson() const
{
    Json::Object json{{"DV", dataVersion}, {"DD", deviceData}};
    if (!notAvailableDeviceParameters.empty()) {
        json.set("DPNA", notAvailableDeviceParameters);
    }
    if (!securityWarning.isEmpty()) {
        json.set("SW", securityWarning);
    }
    return json;
}

} // namespace parvelo::tds
