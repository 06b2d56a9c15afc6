/*
 * Sets up the immediate resolving of the base class for an image that the caller hands over.
 */
#include "kits/design/images/StaticImageResolver.h"

#include "kits/design/images/BRMImageSetter.h"

namespace parvelo::design {

// Takes an animation block instead of a setter and makes its own setter from it. The origin is
// `cache` for every result, even when the placeholder is shown.
StaticImageResolver::StaticImageResolver(std::optional<ui::Image> image, std::optional<ui::Color> backgroundColor,
                                         std::optional<ui::Color> tintColor, std::optional<ui::Image> placeholderImage,
                                         AppearenceAnimationBlock appearenceAnimationBlock)
    : ImmediateImageResolver(
        {std::move(placeholderImage), backgroundColor, tintColor, ImageResolverResult::ImageOrigin::cache},
        std::make_shared<BRMImageSetter>(std::move(appearenceAnimationBlock)))
    , m_image(std::move(image))
{
}

} // namespace parvelo::design
