#pragma once

#include "kits/acquiring/ui/images/ImageProcessor.h"

namespace parvelo::acquiring {

/// Cuts an image to the oval that fits it.
class RoundImageProcessor final : public ImageProcessor {
public:
    [[nodiscard]] ui::Image process(const ui::Image& image) const override;
};

} // namespace parvelo::acquiring
