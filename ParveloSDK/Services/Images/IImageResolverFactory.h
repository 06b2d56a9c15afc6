#pragma once

#include "kits/design/images/IImageResolver.h"

#include <QString>
#include <memory>

namespace parvelo {

class IImageResolverFactory {
public:
    virtual ~IImageResolverFactory() = default;

    /// A resolver of the remote image at that address, for `design::setImage`.
    [[nodiscard]] virtual std::shared_ptr<design::IImageResolver> makeResolver(const QString& url) const = 0;
};

} // namespace parvelo
