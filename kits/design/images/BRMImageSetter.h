#pragma once

#include "kits/design/images/IImageSetter.h"

namespace parvelo::design {

/// Scales the image to a view that it is to fill, on the thread where the resolver completes, and shows it on the main
/// one unless the view has been bound to another resolver by then. Always made with `std::make_shared`.
class BRMImageSetter : public IImageSetter, public std::enable_shared_from_this<BRMImageSetter> {
public:
    explicit BRMImageSetter(AppearenceAnimationBlock block = {});

    void setImage(const std::shared_ptr<IImageResolver>& resolver, ui::ImageView& imageView,
                  std::function<void()> completion, std::function<void()> failure) override;
};

} // namespace parvelo::design
