#pragma once

#include "platform/ui/text/TextInput.h"

namespace parvelo::ui {

/// One line of editable text, centred vertically, which scrolls sideways. Pasted line breaks become spaces.
class TextField : public TextInput {
public:
    explicit TextField(QWidget* parent = nullptr);
};

} // namespace parvelo::ui
