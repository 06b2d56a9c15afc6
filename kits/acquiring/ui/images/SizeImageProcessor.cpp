/*
 * Resizes an image to a size fixed at construction and then passes it to `RoundImageProcessor`, so
 * the oval is cut at the final size.
 */
#include "kits/acquiring/ui/images/SizeImageProcessor.h"

#include "kits/acquiring/ui/images/RoundImageProcessor.h"

namespace parvelo::acquiring {

SizeImageProcessor::SizeImageProcessor(QSize size, double scale)
    : m_scaledSize(size * scale)
{
}

ui::Image SizeImageProcessor::process(const ui::Image& image) const
{
    return RoundImageProcessor().process(image.resized(m_scaledSize));
}

} // namespace parvelo::acquiring
