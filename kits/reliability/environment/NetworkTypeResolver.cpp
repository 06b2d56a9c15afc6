/*
 * Reduces the current device's connection to a coarse type. Wi-Fi and wired links are mapped
 * directly, while a cellular link is settled by looking up its radio technology in a fixed table.
 */
#include "kits/reliability/environment/NetworkTypeResolver.h"

#include "platform/core/device/Device.h"

#include <QString>

#include <array>
#include <utility>

namespace parvelo::reliability {

namespace {

using ConnectionType = NetworkTypeResolver::ConnectionType;

constexpr char technologyPrefix[] = "CTRadioAccessTechnology";

constexpr auto technologies = std::to_array<std::pair<const char*, ConnectionType>>({
    {"GPRS", ConnectionType::edge},
    {"Edge", ConnectionType::edge},
    {"CDMA1x", ConnectionType::edge},
    {"WCDMA", ConnectionType::threeG},
    {"HSDPA", ConnectionType::threeG},
    {"HSUPA", ConnectionType::threeG},
    {"CDMAEVDORev0", ConnectionType::threeG},
    {"CDMAEVDORevA", ConnectionType::threeG},
    {"CDMAEVDORevB", ConnectionType::threeG},
    {"eHRPD", ConnectionType::threeG},
    {"LTE", ConnectionType::lte},
    {"NRNSA", ConnectionType::fiveG},
    {"NR", ConnectionType::fiveG},
});

// Compares whole names, so `CTRadioAccessTechnologyNR` matches the entry "NR" and never "NRNSA",
// whatever their order. An absent technology equals no entry and gives nothing.
std::optional<ConnectionType> generationOf(const std::optional<QString>& technology)
{
    for (const auto& [name, type] : technologies) {
        if (technology == QString(technologyPrefix) + name) {
            return type;
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<ConnectionType> NetworkTypeResolver::connectionType() const
{
    // Fetched once, so that the kind and the radio technology are asked of the same device.
    const auto device = Device::current().get();
    switch (device->connectionKind()) {
    case ConnectionKind::none: return std::nullopt;
    case ConnectionKind::wifi:
    case ConnectionKind::wired: return ConnectionType::wifi;
    case ConnectionKind::cellular: return generationOf(device->radioTechnology());
    }
    // Reaching this is undefined behaviour, so a new connection kind needs its own case above.
    std::unreachable();
}

} // namespace parvelo::reliability
