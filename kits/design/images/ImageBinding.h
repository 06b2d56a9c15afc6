#pragma once

#include "kits/design/images/IImageResolver.h"
#include "platform/ui/controls/ImageView.h"

#include <functional>
#include <memory>

namespace parvelo::design {

/// Clears the view and has the resolver's image shown in it; what an earlier resolver still delivers is dropped.
/// Nothing happens when the view is bound to this resolver, or to one with its identifier, already.
/// The completion runs once the image is shown, and never after a failure. A view for which the resolver has no image
/// is hidden, so that its layout closes up where the image would be instead of leaving a blank; binding it to another
/// resolver, or to none, shows it again.
void setImage(ui::ImageView& view, std::shared_ptr<IImageResolver> resolver, std::function<void()> completion = {});

[[nodiscard]] std::shared_ptr<IImageResolver> boundResolver(const ui::ImageView& view);

} // namespace parvelo::design
