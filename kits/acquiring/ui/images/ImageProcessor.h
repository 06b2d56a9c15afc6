#pragma once

#include "platform/ui/drawing/Image.h"

namespace parvelo::acquiring {

/// One step that a downloaded image goes through before it is cached.
class ImageProcessor {
public:
    virtual ~ImageProcessor() = default;

    [[nodiscard]] virtual ui::Image process(const ui::Image& image) const = 0;
};

} // namespace parvelo::acquiring
