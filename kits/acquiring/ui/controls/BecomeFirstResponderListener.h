#pragma once

#include "platform/ui/text/TextInput.h"

namespace parvelo::acquiring {

/// The screen around an input, which may have to make room before the editing starts.
class BecomeFirstResponderListener {
public:
    virtual ~BecomeFirstResponderListener() = default;

    [[nodiscard]] virtual bool textFieldShouldBecomeFirstResponder(ui::TextInput& field) = 0;
};

} // namespace parvelo::acquiring
