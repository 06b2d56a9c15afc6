#include "kits/smart-fields/form/hint/HintProvider.h"

#include "kits/smart-fields/form/contract/FieldView.h"

namespace parvelo::fields {

HintProvider::HintProvider(std::unique_ptr<HintTextView> textView)
    : m_hintView(new KeyboardAvoidingContainer(textView.release()))
{
    m_hintView->setUserInteractionEnabled(false);
}

int visibleHintHeight(const KeyboardAvoidingContainer* hintView, int width)
{
    return hintView && !isExplicitlyHidden(*hintView) ? hintView->heightForWidth(width) : 0;
}

} // namespace parvelo::fields
