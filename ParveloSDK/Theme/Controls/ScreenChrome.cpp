/*
 * Dresses a screen in the flow's common look: it fixes the light appearance and background, then
 * fills the navigation item with the logo and a close button.
 */
#include "ParveloSDK/Theme/Controls/ScreenChrome.h"

#include "ParveloSDK/Theme/Controls/NavigationBarCloseButton.h"
#include "ParveloSDK/Theme/ProductPalette.h"
#include "ParveloSDK/Theme/SDKImages.h"
#include "platform/core/Lifetime.h"
#include "platform/ui/controls/ImageView.h"
#include "platform/ui/drawing/Appearance.h"

#include <memory>
#include <utility>

namespace parvelo {

void applyScreenChrome(ui::ViewController& screen, std::function<void()> onClose)
{
    ui::overrideAppearance(*screen.view(), ui::Appearance::light);
    screen.view()->setBackgroundColor(ProductPalette::background);

    auto* logo = new ui::ImageView(SDKImages::parveloLogo());
    logo->setObjectName("navigationLogo");
    screen.navigationItem().setTitleView(logo);
    // The callback is tied to a weak reference, so the button doesn't keep its own screen alive.
    // The screen must already be owned by a `shared_ptr`: otherwise the reference is empty and the
    // button has no living screen to act for.
    screen.navigationItem().setRightBarButtonItem(
        std::make_shared<NavigationBarCloseButton>(ifAlive(screen.weak_from_this(), std::move(onClose))));
}

} // namespace parvelo
