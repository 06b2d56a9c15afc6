/*
 * Turns an optional address, or an icon name looked up through the image service, into an image
 * resolver, with null standing for no image.
 */
#include "ParveloSDK/Workflows/DoubleAction/RemoteIcons.h"

#include "ParveloSDK/Container/CommonDIContext.h"
#include "ParveloSDK/Services/Images/IImageResolverFactory.h"
#include "ParveloSDK/Services/Images/IRemoteImageService.h"
#include "platform/core/Url.h"

namespace parvelo {

std::shared_ptr<design::IImageResolver> remoteImageResolver(CommonDIContext& di, const std::optional<QUrl>& url)
{
    return url ? di.imageResolverFactory()->makeResolver(absoluteString(*url)) : nullptr;
}

std::shared_ptr<design::IImageResolver> mainIconResolver(CommonDIContext& di, const QString& name)
{
    // An empty name returns before the image service is asked.
    return name.isEmpty() ? nullptr : remoteImageResolver(di, di.remoteImageService()->mainIcon(name));
}

} // namespace parvelo
