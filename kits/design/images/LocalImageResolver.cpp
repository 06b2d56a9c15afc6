/*
 * Reduces its source to an image name and a bundle path, and looks the image up by them whenever
 * it is resolved.
 */
#include "kits/design/images/LocalImageResolver.h"

namespace parvelo::design {

LocalImageResolver::LocalImageResolver(const Source& source, std::shared_ptr<IImageSetter> imageSetter)
    : ImmediateImageResolver(
        {source.placeholderImage, source.backgroundColor, source.tintColor, ImageResolverResult::ImageOrigin::default_},
        std::move(imageSetter))
    , m_imageName(source.imageName)
    , m_bundleName(source.bundle.name())
{
    if (source.resourceBundleName) {
        // A bundle `Kit` with the folder `Icons` becomes `Kit/Icons`.
        m_bundleName += u'/' + *source.resourceBundleName;
    }
}

std::optional<ui::Image> LocalImageResolver::findImage() const
{
    // Without a name the base class falls back to the placeholder.
    return m_imageName ? ui::Image::named(*m_imageName, m_bundleName) : std::nullopt;
}

} // namespace parvelo::design
