/*
 * Looks up pictures by name, the screens' own in one fixed bundle and the host's in the bundle
 * that its customization names.
 */
#include "tds/screens/ChallengeImages.h"

#include "platform/core/ProgrammingError.h"

namespace parvelo::tds {

ui::Image challengeImage(const QString& name)
{
    const auto image = ui::Image::named(name, "TDSChallengeResources");
    if (!image) {
        programmingError("TDSChallengeResources.bundle not found!");
    }
    return *image;
}

std::optional<ui::Image> customImage(const CustImageCustomization& customization)
{
    if (const auto image = ui::Image::named(customization.imageName, customization.imageBundle.name())) {
        return image;
    }
    // The named lookup found nothing, so the bundle's raw PNG bytes are decoded instead.
    const auto bitmap = customization.imageBundle.data(customization.imageName + ".png");
    return bitmap ? ui::Image::fromData(*bitmap) : std::nullopt;
}

} // namespace parvelo::tds
