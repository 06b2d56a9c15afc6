#include "ParveloSDK/Workflows/Errors/ExternalLinks.h"

#include "ParveloSDK/Container/CommonDIContext.h"
#include "ParveloSDK/Services/Configuration/IConfigService.h"
#include "ParveloSDK/Storage/ConfigStorage.h"
#include "platform/core/Url.h"
#include "platform/ui/application/UrlOpener.h"

namespace parvelo {

bool openExternalLink(const QString& link)
{
    const auto url = parseUrl(link);
    if (!url || !ui::UrlOpener::isAllowed(*url)) {
        return false;
    }
    ui::UrlOpener::current()->open(*url);
    return true;
}

void openSupportChat(CommonDIContext& di, std::function<void(const QString& address)> notOpened)
{
    const auto config = di.configStorage()->config();
    const QString link = config ? config->supportChat : di.configService()->defaultConfig().supportChat;
    const auto url = parseUrl(link);
    if (!url || !ui::UrlOpener::isAllowed(*url)) {
        return;
    }
    ui::UrlOpener::current()->open(*url, [notOpened = std::move(notOpened), link](bool opened) {
        if (!opened && notOpened) {
            notOpened(link);
        }
    });
}

} // namespace parvelo
