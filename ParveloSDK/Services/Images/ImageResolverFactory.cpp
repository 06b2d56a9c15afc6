/*
 * Wires each resolver from a loader that all of them share and an image setter of its own.
 */
#include "ParveloSDK/Services/Images/ImageResolverFactory.h"

#include "kits/design/images/BRMImageSetter.h"
#include "kits/design/images/URLImageResolver.h"

namespace parvelo {

ImageResolverFactory::ImageResolverFactory(const INetworkingService& networkingService)
    : m_parveloImageLoader(std::make_shared<ParveloImageLoader>(networkingService.urlSession()))
{
}

std::shared_ptr<design::IImageResolver> ImageResolverFactory::makeResolver(const QString& url) const
{
    using design::URLImageResolver;
    // Only the address and the setter differ between resolvers. Sharing the loader means that all
    // their requests go through the one session taken in the constructor.
    return std::make_shared<URLImageResolver>(m_parveloImageLoader, URLImageResolver::Source{.url = url},
                                              std::make_shared<design::BRMImageSetter>());
}

} // namespace parvelo
