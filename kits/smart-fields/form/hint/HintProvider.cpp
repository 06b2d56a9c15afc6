/*
 * Puts a hint's text into a container that follows the keyboard, and works out how much height a
 * form must keep for it.
 */
#include "kits/smart-fields/form/hint/HintProvider.h"

#include "kits/smart-fields/form/contract/FieldView.h"

namespace parvelo::fields {

// The container becomes the Qt parent of the released text view, which from then on lives and dies
// with it.
HintProvider::HintProvider(std::unique_ptr<HintTextView> textView)
    : m_hintView(new KeyboardAvoidingContainer(textView.release()))
{
    m_hintView->setUserInteractionEnabled(false);
}

std::shared_ptr<IHintProvider> makeHintProvider(const IHintViewsFactory& factory, const std::optional<QString>& text)
{
    return text ? std::make_shared<HintProvider>(factory.makeHintTextView(*text)) : nullptr;
}

int visibleHintHeight(const KeyboardAvoidingContainer* hintView, int width)
{
    return hintView && !isExplicitlyHidden(*hintView) ? hintView->heightForWidth(width) : 0;
}

} // namespace parvelo::fields
