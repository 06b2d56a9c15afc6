/*
 * Declares a resolver that needs no lookup: the base class asks it for the stored image and turns
 * to the placeholder if there is none.
 */
#pragma once

#include "kits/design/images/ImmediateImageResolver.h"

namespace parvelo::design {

/// Resolves to an image that is in memory already.
class StaticImageResolver final : public ImmediateImageResolver {
public:
    // Explicit, so that a lone image does not turn into a resolver unnoticed.
    explicit StaticImageResolver(std::optional<ui::Image> image, std::optional<ui::Color> backgroundColor = {},
                                 std::optional<ui::Color> tintColor = {},
                                 std::optional<ui::Image> placeholderImage = {},
                                 AppearenceAnimationBlock appearenceAnimationBlock = {});

private:
    [[nodiscard]] std::optional<ui::Image> findImage() const override { return m_image; }

    // Stays as constructed, so repeated resolving gives the same image.
    std::optional<ui::Image> m_image;
};

} // namespace parvelo::design
