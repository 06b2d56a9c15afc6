#pragma once

#include "platform/ui/drawing/Image.h"

#include <QSize>
#include <optional>

namespace parvelo::design {

/// The image itself when it has that size. Otherwise a bitmap of one pixel to the point, so its size is `size` times
/// the screen's scale; none for an empty size. May be called on any thread.
[[nodiscard]] std::optional<ui::Image> resized(const ui::Image& image, QSize size);

} // namespace parvelo::design
