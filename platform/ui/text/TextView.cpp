/*
 * Sets up a wrapping text input with its default insets and a height that layouts derive from its
 * width.
 */
#include "platform/ui/text/TextView.h"

namespace parvelo::ui {

TextView::TextView(QWidget* parent)
    : TextInput(Lines::multiple, parent)
{
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setContentsMargins(defaultInsets);
}

} // namespace parvelo::ui
