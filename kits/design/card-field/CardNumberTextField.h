#pragma once

#include "platform/ui/text/TextField.h"

namespace parvelo::design {

/// The number input, whose paste command can give way to the card field's own suggestion.
class CardNumberTextField : public ui::TextField {
public:
    using TextField::TextField;

    [[nodiscard]] bool canPerformAction(ui::EditAction action) const override
    {
        return (action != ui::EditAction::paste || shouldShowPasteMenuItem) && TextField::canPerformAction(action);
    }

    bool shouldShowPasteMenuItem = true;
};

} // namespace parvelo::design
