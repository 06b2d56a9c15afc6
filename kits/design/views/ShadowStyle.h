#pragma once

#include "platform/ui/controls/View.h"
#include "platform/ui/drawing/Color.h"

namespace parvelo::design {

struct ShadowStyle {
    double radius = 0;
    ui::Color color;
    double opacity = 0;
    double offsetX = 0;
    double offsetY = 0;

    /// The soft shadow under a floating button.
    [[nodiscard]] static ShadowStyle standard();

    bool operator==(const ShadowStyle&) const = default;
};

/// The shadow falls on the view's parent, which must leave room for it.
void applyShadow(ui::View& view, const ShadowStyle& style);

} // namespace parvelo::design
