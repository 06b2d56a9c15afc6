#pragma once

#include "platform/ui/controls/Control.h"

namespace parvelo::acquiring {

/// A row that can be tapped, and whose background darkens softly while it is pressed.
class HighlightingCell : public ui::Control {
public:
    using Control::Control;

protected:
    void stateDidChange() override;
};

} // namespace parvelo::acquiring
