#pragma once

#include "platform/ui/controls/View.h"

namespace parvelo::design {

/// The root view of a pop-over, which carries its shadow.
class BRMShadowView : public ui::View {
public:
    using View::View;
};

} // namespace parvelo::design
