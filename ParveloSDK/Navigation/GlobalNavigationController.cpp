#include "ParveloSDK/Navigation/GlobalNavigationController.h"

#include "ParveloSDK/Theme/ProductPalette.h"

namespace parvelo {

void GlobalNavigationController::viewDidLoad()
{
    navigationBar()->setBackgroundColor(ProductPalette::background);
    navigationBar()->setBarTintColor(ProductPalette::background);
    // The product's screens are white in a dark host too.
    ui::overrideAppearance(*view(), ui::Appearance::light);
}

} // namespace parvelo
