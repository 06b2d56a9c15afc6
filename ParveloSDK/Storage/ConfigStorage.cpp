/*
 * Serves the configuration from memory and falls back to the file copy while memory is empty. A
 * new configuration goes to both, memory first. The file is read outside the guard, so the result
 * is merged under it afterwards.
 */
#include "ParveloSDK/Storage/ConfigStorage.h"

#include "ParveloSDK/Storage/ConfigFileCopy.h"
#include "ParveloSDK/Storage/FileManager.h"
#include "ParveloSDK/Telemetry/SDKEvents.h"

namespace parvelo {

ConfigStorage::ConfigStorage(QString partnerId, std::shared_ptr<ILoggingService> loggingService)
    : m_partnerId(std::move(partnerId))
    , m_loggingService(std::move(loggingService))
{
}

std::optional<PartnerServerConfig> ConfigStorage::config()
{
    if (auto cached = m_config.get()) {
        return cached;
    }
    const auto fileCopy = loadConfigFromFileSystem();
    return m_config.with([&fileCopy](std::optional<PartnerServerConfig>& cached) {
        // A download that finished meanwhile is newer than the file.
        if (!cached) {
            // If the file gave nothing, the cache stays empty and the next call tries the file
            // again.
            cached = fileCopy;
        }
        return cached;
    });
}

void ConfigStorage::setConfig(const PartnerServerConfig& config)
{
    // Set before the folder is looked up, so the process uses the new configuration even when it
    // cannot be saved.
    m_config.set(config);
    if (const auto folder = FileManager::sdkSupportDirectory()) {
        ConfigFileCopy(*folder, m_partnerId).write(config);
    }
}

std::optional<PartnerServerConfig> ConfigStorage::loadConfigFromFileSystem() const
{
    const auto folder = FileManager::sdkSupportDirectory();
    if (!folder) {
        // Only a failed read is logged below; a missing folder returns without an entry.
        return std::nullopt;
    }
    auto config = ConfigFileCopy(*folder, m_partnerId).read();
    if (!config) {
        m_loggingService->log(SDKEvents::localConfigLoadFailed(), LogSite::named("loadConfigFromFileSystem()"));
    }
    return config;
}

} // namespace parvelo
