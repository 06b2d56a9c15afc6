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

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

    /// Slides and fades the view into its form or out of it; it ends up shown or hidden.
    void slideIn();
    void slideOut();
    /// Hidden, or on its way there.
    [[nodiscard]] bool isWithdrawn() const;

protected:
    FieldView();

private:
    void slide(double from, double to);

    bool m_isSlidingOut = false;
};

/// Whether a view was hidden on purpose; one that merely is not on screen yet is not.
[[nodiscard]] bool isExplicitlyHidden(const QWidget& view);

} // namespace parvelo::fields
