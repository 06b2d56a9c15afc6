#pragma once

#include "platform/core/Error.h"
#include "platform/ui/drawing/Image.h"

#include <QString>
#include <functional>
#include <optional>

namespace parvelo::design {

/// Fetches the images of `URLImageResolver`.
class IImageLoader {
public:
    /// `isFromCache` is true only for an image that was at hand.
    using Completion =
        std::function<void(std::optional<ui::Image> image, bool isFromCache, std::optional<Error> error)>;

    virtual ~IImageLoader() = default;

    /// Answers once, later, on a queue of the loader's choice.
    virtual void loadImage(const QString& urlString, Completion completion) = 0;
};

} // namespace parvelo::design
