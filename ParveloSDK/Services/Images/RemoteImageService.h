#pragma once

#include "ParveloSDK/Services/Configuration/IConfigService.h"
#include "ParveloSDK/Services/Configuration/IConfigStorage.h"
#include "ParveloSDK/Services/Images/IRemoteImageService.h"

#include <memory>

namespace parvelo {

/// Looks for icons in the partner's folders, or in the default ones while the partner has no usable folder.
class RemoteImageService final : public IRemoteImageService {
public:
    RemoteImageService(std::shared_ptr<IConfigStorage> configStorage, std::shared_ptr<IConfigService> configService);

    [[nodiscard]] std::optional<QUrl> mainIcon(const QString& name) const override;
    [[nodiscard]] std::optional<QUrl> cardIcon(const QString& name) const override;

private:
    std::shared_ptr<IConfigStorage> m_configStorage;
    std::shared_ptr<IConfigService> m_configService;
};

} // namespace parvelo
