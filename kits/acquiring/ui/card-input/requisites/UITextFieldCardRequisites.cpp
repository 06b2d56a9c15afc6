#include "kits/acquiring/ui/card-input/requisites/UITextFieldCardRequisites.h"

#include "platform/core/Callback.h"

#include <QPointer>

namespace parvelo::acquiring {

UITextFieldCardRequisites::UITextFieldCardRequisites(QWidget* parent)
    : TextField(parent)
{
    setKeyboardType(ui::KeyboardType::numberPad);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void UITextFieldCardRequisites::deleteBackward()
{
    const QPointer self(this);
    TextField::deleteBackward();
    if (self && text().isEmpty()) {
        callIfSet(delegate.didPressReturn);
    }
}

} // namespace parvelo::acquiring
