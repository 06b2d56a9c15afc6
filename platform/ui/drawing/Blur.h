#pragma once

#include <QImage>

namespace parvelo::ui {

/// A nearly Gaussian blur: three passes of a box that reaches `radius` pixels to each side, with the edges extended.
[[nodiscard]] QImage blurred(const QImage& image, int radius);

} // namespace parvelo::ui
