#pragma once

#include "platform/ui/text/TextField.h"

namespace parvelo::acquiring {

/// A field for a card's digits. A backspace that leaves it empty reports as Return does, to go back a step.
class UITextFieldCardRequisites : public ui::TextField {
public:
    explicit UITextFieldCardRequisites(QWidget* parent = nullptr);

    void deleteBackward() override;
};

} // namespace parvelo::acquiring
