#include "ParveloSDK/Workflows/DoubleAction/DoubleActionSheet.h"

#include "ParveloSDK/Navigation/GlobalNavigationController.h"
#include "ParveloSDK/Workflows/DoubleAction/DoubleActionViewController.h"
#include "ParveloSDK/Workflows/DoubleAction/RemoteIcons.h"
#include "kits/design/images/StaticImageResolver.h"
#include "platform/core/Lifetime.h"

namespace parvelo {

std::shared_ptr<ui::ViewController> makeSheet(CommonDIContext& di, const std::weak_ptr<const void>& owner,
                                              const DoubleActionSheet& sheet)
{
    const auto screen = std::make_shared<DoubleActionViewController>(DoubleActionViewModel{
        .imageResolver = sheet.image ? std::make_shared<design::StaticImageResolver>(sheet.image)
                                     : mainIconResolver(di, sheet.iconName),
        .primaryTitle = sheet.title,
        .secondaryTitle = sheet.text,
        .primaryActionButtonTitle = sheet.primary.title,
        .secondaryActionButtonTitle = sheet.secondary ? std::optional(sheet.secondary->title) : std::nullopt,
    });
    screen->onClose = ifAlive(owner, sheet.onClose);
    screen->onPrimaryActionTap = ifAlive(owner, sheet.primary.onTap);
    if (sheet.secondary) {
        screen->onSecondaryActionTap = ifAlive(owner, sheet.secondary->onTap);
    }
    return std::make_shared<GlobalNavigationController>(screen);
}

} // namespace parvelo
