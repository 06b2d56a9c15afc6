#pragma once

#include "platform/ui/controls/View.h"

namespace parvelo::fields {

/// The view of a field module. It passes the editing focus on to the inputs inside it, and its height follows
/// its width.
class FieldView : public ui::View {
public:
    [[nodiscard]] virtual bool isFirstResponder() const = 0;
    [[nodiscard]] virtual bool canBecomeFirstResponder() const = 0;
    virtual bool becomeFirstResponder() = 0;
    virtual bool resignFirstResponder() = 0;

    /// Whether the field was hidden on purpose; a field that merely is not on screen yet is not.
    [[nodiscard]] bool isExplicitlyHidden() const;

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    FieldView();
};

} // namespace parvelo::fields
