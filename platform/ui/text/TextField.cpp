#include "platform/ui/text/TextField.h"

namespace parvelo::ui {

TextField::TextField(QWidget* parent)
    : TextInput(Lines::single, parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

} // namespace parvelo::ui
