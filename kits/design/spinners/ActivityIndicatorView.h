#pragma once

#include "kits/design/spinners/CircleSpinner.h"

namespace parvelo::design {

/// The spinner of the payment sheet and its buttons; it turns exactly while it is on screen.
class ActivityIndicatorView : public CircleSpinner {
public:
    explicit ActivityIndicatorView(const Style& style, QWidget* parent = nullptr);
};

} // namespace parvelo::design
