/*
 * Redraws an image at another size by way of a bitmap at the screen's scale.
 */
#include "kits/design/images/ImageResizing.h"

#include "platform/core/device/Device.h"

namespace parvelo::design {

std::optional<ui::Image> resized(const ui::Image& image, QSize size)
{
    if (image.size() == size) {
        return image;
    }
    QImage bitmap = image.resized(size).toBitmap(Device::current()->screen().scale);
    if (bitmap.isNull()) {
        return std::nullopt;
    }
    // The new image is made from bare pixels, so the template flag has to be carried over.
    return ui::Image::fromBitmap(std::move(bitmap)).asTemplate(image.isTemplate());
}

} // namespace parvelo::design
