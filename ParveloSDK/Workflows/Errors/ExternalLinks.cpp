/*
 * Parses links, checks them with UrlOpener::isAllowed() and hands them to the system.
 * openExternalLink() tells only whether the link was handed over, while openSupportChat() waits
 * for the opener's answer and then calls back or puts a note on the sheet.
 */
#include "ParveloSDK/Workflows/Errors/ExternalLinks.h"

#include "ParveloSDK/Container/CommonDIContext.h"
#include "ParveloSDK/Services/Configuration/IConfigService.h"
#include "ParveloSDK/Storage/ConfigStorage.h"
#include "ParveloSDK/Theme/L10n.h"
#include "ParveloSDK/Workflows/DoubleAction/DoubleActionViewController.h"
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

void openSupportChat(CommonDIContext& di, const std::weak_ptr<DoubleActionViewController>& sheet,
                     std::function<void()> opened)
{
    const auto config = di.configStorage()->config();
    // The default is used only when no configuration is stored; an empty link in a stored one is
    // not replaced by it.
    const QString link = config ? config->supportChat : di.configService()->defaultConfig().supportChat;
    const auto url = parseUrl(link);
    if (!url || !ui::UrlOpener::isAllowed(*url)) {
        return;
    }
    // The sheet is held weakly, as it may be gone before the answer comes; a failure then shows
    // nothing.
    ui::UrlOpener::current()->open(*url, [sheet, opened = std::move(opened), link](bool wasOpened) {
        if (wasOpened) {
            if (opened) {
                opened();
            }
        } else if (const auto screen = sheet.lock()) {
            screen->setNote(L10n::supportChatUnopened(link));
        }
    });
}

} // namespace parvelo
