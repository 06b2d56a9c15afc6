#pragma once

#include "platform/ui/controls/View.h"
#include "platform/ui/screens/ResizeWatcher.h"

#include <functional>

namespace parvelo::fields {

/// A translucent sheet that fills its parent while a field is edited.
class CoverView : public ui::View {
public:
    /// `initiator` is the view for whose sake the cover is up. A cover without a handler lets presses through.
    CoverView(QWidget& parent, const QWidget& initiator, const ui::Color& color, std::function<void()> handler);

    [[nodiscard]] bool belongsTo(const QWidget& initiator) const { return m_initiator == &initiator; }

    void appear(bool animated);
    /// Stops taking presses at once, and deletes the cover when it has faded out.
    void disappear(bool animated);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    const QWidget* m_initiator;
    std::function<void()> m_handler;
    ui::ResizeWatcher m_parentWatcher;
};

} // namespace parvelo::fields
