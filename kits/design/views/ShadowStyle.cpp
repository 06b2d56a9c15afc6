/*
 * Supplies the preset shadow and converts a style into the toolkit's `Shadow`, whose fields stand
 * in a different order.
 */
#include "kits/design/views/ShadowStyle.h"

namespace parvelo::design {

ShadowStyle ShadowStyle::standard()
{
    return {.radius = 10, .color = Qt::black, .opacity = 0.12, .offsetX = 0, .offsetY = 6};
}

void applyShadow(ui::View& view, const ShadowStyle& style)
{
    view.setShadow(ui::Shadow{style.color, style.opacity, style.radius, {style.offsetX, style.offsetY}});
}

} // namespace parvelo::design
