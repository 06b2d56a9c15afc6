/*
 * Holds a form's look as plain values with ready defaults, so a caller sets just what differs.
 */
#pragma once

#include "kits/design/buttons/BRMButtonStyle.h"
#include "platform/ui/drawing/Color.h"

#include <optional>

namespace parvelo::fields {

struct SmartFormStyle {
    /// White, and black in the dark appearance.
    [[nodiscard]] static ui::Color defaultCoverViewBackgroundColor();
    [[nodiscard]] static design::BRMButtonStyle defaultNextButtonStyle();

    ui::Color coverViewBackgroundColor = defaultCoverViewBackgroundColor();
    double coverViewAlpha = 0.65;
    // Empty unless a caller sets it; defaultNextButtonStyle() isn't filled in here.
    std::optional<design::BRMButtonStyle> customNextButtonStyle;
};

} // namespace parvelo::fields
