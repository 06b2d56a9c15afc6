#pragma once

#include "kits/acquiring/ui/images/ImageProcessor.h"

namespace parvelo::acquiring {

/// Stretches an image to `size` times `scale`, and also rounds it.
class SizeImageProcessor final : public ImageProcessor {
public:
    SizeImageProcessor(QSize size, double scale);

    [[nodiscard]] ui::Image process(const ui::Image& image) const override;

private:
    QSize m_scaledSize;
};

} // namespace parvelo::acquiring
