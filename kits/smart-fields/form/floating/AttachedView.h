#pragma once

#include "platform/ui/controls/View.h"

namespace parvelo::fields {

/// Fades a hint or a list in right under a field, where it then stays however the field moves. A fade-out under way is
/// called off. Does nothing when the field is not inside the container.
void attachView(ui::View& view, QWidget& field, QWidget& container, bool stretchesToBottom);

/// Fades the view out, and then takes it out of its container.
void detachView(ui::View& view);

} // namespace parvelo::fields
