#pragma once

#include "platform/ui/drawing/TextRange.h"

#include <QString>

namespace parvelo::fields {

/// What a text field's view asks of its module and tells it.
class SFTextInputViewDelegate {
public:
    virtual ~SFTextInputViewDelegate() = default;

    virtual void sfTextInputViewDidBecomeActive() = 0;
    /// Sent whenever the view is told to resign, also when it was not active.
    virtual void sfTextInputViewDidBecomeInactive() = 0;
    virtual void sfTextInputViewDidChangeBounds() = 0;
    /// The text is empty already.
    virtual void didTapOnClearButton() = 0;

    virtual bool textViewShouldBeginEditing() { return true; }
    virtual void textViewDidBeginEditing() {}
    virtual bool textViewShouldEndEditing() { return true; }
    virtual void textViewDidEndEditing() {}
    /// Asked about every edit, however it was made, except a Return that ends the editing.
    virtual bool textViewShouldChangeText(ui::TextRange /*range*/, const QString& /*replacement*/) { return true; }
    virtual void textViewDidChange() {}
    virtual void textViewDidChangeSelection() {}

    /// Return or Enter in a field that ends its editing with it. False leaves that to the view.
    virtual bool sfTextInputViewDidPressReturn() { return false; }
    /// An arrow key that the text had no line for. False lets the key go on.
    virtual bool sfTextInputViewDidPressVerticalArrow(bool /*down*/) { return false; }
    /// Escape while the field is edited. False lets the key go on to the screen.
    virtual bool sfTextInputViewDidPressEscape() { return false; }
};

} // namespace parvelo::fields
