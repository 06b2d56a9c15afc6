#pragma once

#include "kits/design/views/ShadowStyle.h"
#include "platform/ui/controls/Control.h"
#include "platform/ui/drawing/Font.h"

#include <QFont>
#include <map>
#include <optional>

namespace parvelo::design {

using StateColors = std::map<ui::ControlState, ui::Color>;

struct BRMButtonTitleStyle {
    /// A state that is not listed shows the title of the normal state.
    StateColors colors;
    QFont font = ui::systemFont(15);
};

struct BRMButtonStyle {
    /// Normal, highlighted and disabled; a state that is not listed is clear.
    StateColors backgroundColors;
    BRMButtonTitleStyle titleStyle;
    /// Without it no subtitle is shown. Colours that it lacks are the title's.
    std::optional<BRMButtonTitleStyle> subtitleStyle = BRMButtonTitleStyle{};
    int height = 44;
    double cornerRadius = 8;
    std::optional<ShadowStyle> shadowStyle;
    /// 1 or more means no press animation.
    double pressedScale = 1;

    /// Replaces the background and title colours with those of the blue primary button.
    void applyPrimaryColors();
};

} // namespace parvelo::design
