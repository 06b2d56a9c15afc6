#pragma once

#include "platform/ui/controls/ImageView.h"

#include <functional>
#include <memory>

namespace parvelo::design {

class IImageResolver;

/// Puts the image on the view, with whatever animation it likes.
using AppearenceAnimationBlock = std::function<void(ui::ImageView&, const ui::Image&)>;

/// Runs a resolver for the view that is bound to it and shows the result.
class IImageSetter {
public:
    virtual ~IImageSetter() = default;

    /// The completion runs on the main thread, and only if the result was shown; the failure runs there instead when
    /// the resolver has no image, while the view is still bound to it.
    virtual void setImage(const std::shared_ptr<IImageResolver>& resolver, ui::ImageView& imageView,
                          std::function<void()> completion, std::function<void()> failure) = 0;

    AppearenceAnimationBlock appearenceAnimationBlock;
};

} // namespace parvelo::design
