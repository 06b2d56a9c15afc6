#pragma once

#include "kits/design/images/IImageLoader.h"
#include "kits/design/images/IImageResolver.h"
#include "kits/design/images/ImageLoaderOption.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace parvelo::design {

/// Resolves to a remote image. Always made with `std::make_shared`.
class URLImageResolver final : public IImageResolver, public std::enable_shared_from_this<URLImageResolver> {
public:
    struct Source {
        QString url;
        std::optional<ui::Color> backgroundColor;
        /// Tints the image.
        std::optional<ui::Color> contentColor;
        /// Asked when the image cannot be loaded.
        std::shared_ptr<IImageResolver> fallbackResolver;
        // Carried for loaders that have a use for them; `IImageLoader` has none.
        std::optional<QString> cacheKey;
        std::vector<ImageLoaderOption> options;
        std::function<void(double)> progressBlock;
    };

    URLImageResolver(std::shared_ptr<IImageLoader> imageLoader, Source source,
                     std::shared_ptr<IImageSetter> imageSetter);

    [[nodiscard]] std::optional<QString> identifier() const override;
    /// Completes on the loader's queue, even if the resolver is gone by then.
    void resolve(Completion completion) override;

private:
    std::shared_ptr<IImageLoader> m_imageLoader;
    Source m_source;
};

} // namespace parvelo::design
