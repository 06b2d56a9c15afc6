#pragma once

#include "kits/design/images/IImageResolver.h"

namespace parvelo::design {

/// A resolver that has its image at hand and completes before `resolve` returns.
class ImmediateImageResolver : public IImageResolver {
public:
    /// Gives the image, else the placeholder, else `noDataForImageResolverResult`.
    void resolve(Completion completion) final;

protected:
    /// `fallback` holds the placeholder, and the colours and origin of every result.
    ImmediateImageResolver(ImageResolverResult fallback, std::shared_ptr<IImageSetter> imageSetter);

    [[nodiscard]] virtual std::optional<ui::Image> findImage() const = 0;

private:
    ImageResolverResult m_fallback;
};

} // namespace parvelo::design
