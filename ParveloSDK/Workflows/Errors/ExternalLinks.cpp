#include "ParveloSDK/Workflows/Errors/ExternalLinks.h"

#include "ParveloSDK/Container/CommonDIContext.h"
#include "ParveloSDK/Services/Configuration/IConfigService.h"
#include "ParveloSDK/Storage/ConfigStorage.h"
#include "platform/core/Url.h"
#include "platform/ui/application/UrlOpener.h"

namespace parvelo {

void openExternalLink(const QString& link)
{
    if (const auto url = parseUrl(link)) {
        ui::UrlOpener::current()->open(*url);
    }
}

void openSupportChat(CommonDIContext& di)
{
    const auto config = di.configStorage()->config();
    openExternalLink(config ? config->supportChat : di.configService()->defaultConfig().supportChat);
}

} // namespace parvelo
