#pragma once

#include "platform/ui/text/TextField.h"

#include <QMargins>

namespace parvelo::design {

/// A text field that keeps its text and placeholder away from its edges.
class InsetTextField : public ui::TextField {
public:
    using TextField::TextField;

    [[nodiscard]] QMargins textInsets() const { return contentsMargins(); }
    void setTextInsets(const QMargins& insets) { setContentsMargins(insets); }
};

} // namespace parvelo::design
