/*
 * Builds icon addresses by joining a file name to a folder from the partner's configuration, or
 * from the default one. Both lookups share iconUrl() and differ only in which folder setting they
 * read.
 */
#include "ParveloSDK/Services/Images/RemoteImageService.h"

#include "platform/core/Url.h"

#include <QStringList>

namespace parvelo {

namespace {

std::optional<QUrl> iconUrl(const QString& name, const QString& partnerFolder, const QString& defaultFolder)
{
    const auto partnerUrl = parseUrl(partnerFolder);
    // The default folder is parsed only if the partner's does not parse; if neither does, there is
    // no address.
    const auto folder = partnerUrl ? partnerUrl : parseUrl(defaultFolder);
    // Whole path parts are compared, so "a/../b.png" is refused while "a..b.png" is allowed.
    if (!folder || name.split(u'/').contains("..")) {
        return std::nullopt;
    }
    return appendingPathComponent(*folder, name);
}

} // namespace

RemoteImageService::RemoteImageService(std::shared_ptr<IConfigStorage> configStorage,
                                       std::shared_ptr<IConfigService> configService)
    : m_configStorage(std::move(configStorage))
    , m_configService(std::move(configService))
{
}

std::optional<QUrl> RemoteImageService::mainIcon(const QString& name) const
{
    // Read on each call, so a configuration stored later takes effect without a new service.
    const auto config = m_configStorage->config();
    return iconUrl(name, config ? config->sdkMainIcons : QString(), m_configService->defaultConfig().sdkMainIcons);
}

std::optional<QUrl> RemoteImageService::cardIcon(const QString& name) const
{
    const auto config = m_configStorage->config();
    return iconUrl(name, config ? config->sdkCardIcons : QString(), m_configService->defaultConfig().sdkCardIcons);
}

} // namespace parvelo
