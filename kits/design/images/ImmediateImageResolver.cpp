/*
 * Resolves on the spot by taking the stored fallback and putting the image that a subclass finds
 * in place of the placeholder.
 */
#include "kits/design/images/ImmediateImageResolver.h"

#include "kits/design/images/ImageResolverError.h"

namespace parvelo::design {

ImmediateImageResolver::ImmediateImageResolver(ImageResolverResult fallback, std::shared_ptr<IImageSetter> imageSetter)
    : IImageResolver(std::move(imageSetter))
    , m_fallback(std::move(fallback))
{
}

void ImmediateImageResolver::resolve(Completion completion)
{
    // A copy, so that the next call starts from the untouched fallback.
    ImageResolverResult result = m_fallback;
    if (auto image = findImage()) {
        result.image = std::move(image);
    }
    if (result.image) {
        completion(std::move(result), std::nullopt);
    } else {
        // The fallback's colours are not passed on with a failure.
        completion(ImageResolverResult::empty(), Error(ImageResolverError::noDataForImageResolverResult));
    }
}

} // namespace parvelo::design
