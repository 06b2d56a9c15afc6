/*
 * Carries what a resolver found: the image, the colours to show it with and where it came from.
 */
#pragma once

#include "platform/ui/drawing/Color.h"
#include "platform/ui/drawing/Image.h"

#include <optional>

namespace parvelo::design {

struct ImageResolverResult {
    enum class ImageOrigin { cache, default_, externalResourse };

    std::optional<ui::Image> image;
    std::optional<ui::Color> backgroundColor;
    /// With it the image is shown as a template.
    std::optional<ui::Color> tintColor;
    // An `empty()` result has this origin as well, so the origin means nothing without an image.
    ImageOrigin imageOrigin = ImageOrigin::externalResourse;

    [[nodiscard]] static ImageResolverResult empty() { return {}; }

    bool operator==(const ImageResolverResult&) const = default;
};

} // namespace parvelo::design
