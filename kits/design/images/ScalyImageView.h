#pragma once

#include "platform/ui/controls/ImageView.h"

#include <optional>

namespace parvelo::design {

/// An image view whose height follows its width in the proportions of its image.
class ScalyImageView : public ui::ImageView {
public:
    using ImageView::ImageView;

    /// Width over height; none without an image or with an empty one.
    [[nodiscard]] std::optional<double> aspectRatio() const;

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] bool hasHeightForWidth() const override;
    [[nodiscard]] int heightForWidth(int width) const override;
};

} // namespace parvelo::design
