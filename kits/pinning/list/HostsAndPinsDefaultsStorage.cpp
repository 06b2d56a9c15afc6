#include "kits/pinning/list/HostsAndPinsDefaultsStorage.h"

#include "platform/store/Files.h"

#include <utility>

namespace parvelo::pinning {

HostsAndPinsDefaultsStorage::HostsAndPinsDefaultsStorage(std::shared_ptr<store::UserDefaults> userDefaults,
                                                         QString cachedHostsAndPinsDefaultsKey,
                                                         std::optional<QString> hardcodedHostsAndPinsFilePath)
    : m_userDefaults(std::move(userDefaults))
    , m_cachedHostsAndPinsDefaultsKey(std::move(cachedHostsAndPinsDefaultsKey))
    , m_hardcodedHostsAndPinsFilePath(std::move(hardcodedHostsAndPinsFilePath))
{
}

std::optional<HostsAndPins> HostsAndPinsDefaultsStorage::hostsAndPins() const
{
    if (auto downloaded = downloadedList()) {
        return downloaded;
    }
    return fallbackList();
}

void HostsAndPinsDefaultsStorage::saveHostsAndPins(const Configuration& configuration)
{
    m_userDefaults->set(m_cachedHostsAndPinsDefaultsKey, Json(configuration.payload).serialize());
}

std::optional<HostsAndPins> HostsAndPinsDefaultsStorage::downloadedList() const
{
    const auto bytes = m_userDefaults->data(m_cachedHostsAndPinsDefaultsKey);
    if (!bytes) {
        return std::nullopt;
    }
    return toOptional(decodeJson<HostsAndPins>(*bytes));
}

std::optional<HostsAndPins> HostsAndPinsDefaultsStorage::fallbackList() const
{
    if (!m_hardcodedHostsAndPinsFilePath) {
        return std::nullopt;
    }
    const auto bytes = store::readFile(*m_hardcodedHostsAndPinsFilePath);
    if (!bytes) {
        return std::nullopt;
    }
    return toOptional(mapValue(decodeJson<Configuration>(*bytes), &Configuration::payload));
}

} // namespace parvelo::pinning
