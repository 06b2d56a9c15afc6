/*
 * Creates one image loader at construction and hands it to every resolver it makes, so callers
 * need only supply an address.
 */
#pragma once

#include "ParveloSDK/Services/Images/IImageResolverFactory.h"
#include "ParveloSDK/Services/Images/ParveloImageLoader.h"
#include "ParveloSDK/Services/Networking/INetworkingService.h"

#include <memory>

namespace parvelo {

/// Makes resolvers that load over the flow's pinned session.
class ImageResolverFactory final : public IImageResolverFactory {
public:
    explicit ImageResolverFactory(const INetworkingService& networkingService);

    [[nodiscard]] std::shared_ptr<design::IImageResolver> makeResolver(const QString& url) const override;

private:
    // Set once from the networking service's session; the service itself is not kept.
    std::shared_ptr<ParveloImageLoader> m_parveloImageLoader;
};

} // namespace parvelo
