/*
 * Turns a `DoubleActionSheet` description into a finished screen inside its own navigation
 * controller. `makeSheet` copies the titles and the picture into the view model, then attaches the
 * closures, with `tapOf` adding the support chat where an action asks for it. The closures are
 * bound to the owner's lifetime, so a sheet that outlives its coordinator no longer calls into it.
 */
#include "ParveloSDK/Workflows/DoubleAction/DoubleActionSheet.h"

#include "ParveloSDK/Navigation/GlobalNavigationController.h"
#include "ParveloSDK/Theme/L10n.h"
#include "ParveloSDK/Workflows/DoubleAction/DoubleActionViewController.h"
#include "ParveloSDK/Workflows/DoubleAction/RemoteIcons.h"
#include "ParveloSDK/Workflows/Errors/ExternalLinks.h"
#include "kits/design/images/StaticImageResolver.h"
#include "platform/core/Lifetime.h"

namespace parvelo {

namespace {

std::function<void()> tapOf(CommonDIContext& di, const std::weak_ptr<const void>& owner,
                            const std::weak_ptr<DoubleActionViewController>& screen, const SheetAction& action)
{
    if (!action.opensSupportChat) {
        return ifAlive(owner, action.onTap);
    }
    // `screen` stays weak because the screen itself stores this closure, and a strong pointer
    // would keep it alive for ever. `di` is held by reference, which is valid only while the owner
    // that keeps it lives.
    return ifAlive(owner, [&di, screen, pressed = action.onTap] {
        // The action's own closure is optional here: `supportChatAction()` without an argument
        // just opens the chat.
        if (pressed) {
            pressed();
        }
        openSupportChat(di, screen);
    });
}

} // namespace

SheetAction supportChatAction(std::function<void()> pressed)
{
    return {.title = L10n::errorCallSupport(), .onTap = std::move(pressed), .opensSupportChat = true};
}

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
    // Attached after construction, since the closure needs a pointer to the finished screen.
    screen->onPrimaryActionTap = tapOf(di, owner, screen, sheet.primary);
    if (sheet.secondary) {
        screen->onSecondaryActionTap = tapOf(di, owner, screen, *sheet.secondary);
    }
    return std::make_shared<GlobalNavigationController>(screen);
}

} // namespace parvelo
