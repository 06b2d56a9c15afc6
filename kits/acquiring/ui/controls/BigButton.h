#pragma once

#include "platform/ui/controls/Button.h"
#include <map>
#include <optional>

namespace parvelo::acquiring {

/// The main button of a sheet, with a background colour for each state.
class BigButton : public ui::Button {
public:
    explicit BigButton(QWidget* parent = nullptr);

    /// Call it after setting `backgroundColors`; a change of state calls it too.
    void updateBackgroundColor();

    /// A state that is missing here has no background.
    std::optional<std::map<ui::ControlState, ui::Color>> backgroundColors;

protected:
    void stateDidChange() override;
};

} // namespace parvelo::acquiring
