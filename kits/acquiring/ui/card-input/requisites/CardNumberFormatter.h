#pragma once

#include "platform/ui/text/MaskedTextFieldDelegate.h"

namespace parvelo::acquiring {

/// Groups a card number as its payment system does. The mask is chosen by the text that an edit produces, so a
/// pasted number is never cut to the length of the one it replaces.
class CardNumberFormatter : public ui::MaskedTextFieldDelegate {
public:
    CardNumberFormatter();

protected:
    [[nodiscard]] ui::Mask pickMask(const ui::CaretString& text, bool autocomplete) const override;
};

} // namespace parvelo::acquiring
