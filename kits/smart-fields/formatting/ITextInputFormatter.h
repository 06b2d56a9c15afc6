#pragma once

#include "platform/ui/drawing/TextRange.h"
#include "platform/ui/text/TextView.h"

#include <QString>

namespace parvelo::fields {

/// Decides on each edit of a text view.
class ITextInputFormatter {
public:
    virtual ~ITextInputFormatter() = default;

    /// Whether the view should apply the edit itself. May set the view's text and caret before it answers.
    virtual bool textInput(ui::TextView& textView, ui::TextRange range, const QString& replacement) = 0;
};

} // namespace parvelo::fields
