#pragma once

#include "kits/design/images/IImageLoader.h"
#include "platform/net/IHttpSession.h"

#include <memory>

namespace parvelo {

/// Hands out a cached image at once and refreshes it behind the caller's back. Answers on the cache's
/// queue; errors are `ParveloImageLoaderError`.
class ParveloImageLoader final : public design::IImageLoader {
public:
    explicit ParveloImageLoader(std::shared_ptr<net::IHttpSession> urlSession);

    void loadImage(const QString& urlString, Completion completion) override;

private:
    std::shared_ptr<net::IHttpSession> m_urlSession;
};

} // namespace parvelo
