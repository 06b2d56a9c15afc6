#include "kits/acquiring/ui/card-input/requisites/CardNumberFormatter.h"

#include "kits/acquiring/ui/card-input/rules/CardRequisitesMasksResolver.h"
#include "platform/core/text/Digits.h"

namespace parvelo::acquiring {

CardNumberFormatter::CardNumberFormatter()
    : MaskedTextFieldDelegate(CardRequisitesMasksResolver::cardNumberMask({}))
{
}

ui::Mask CardNumberFormatter::pickMask(const ui::CaretString& text, bool) const
{
    const QString digits = digitsOnly(text.text).left(CardRequisitesMasksResolver::longestKnownNumber);
    return ui::Mask::of(CardRequisitesMasksResolver::cardNumberMask(digits));
}

} // namespace parvelo::acquiring
