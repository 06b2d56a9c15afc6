#pragma once

#include "platform/ui/controls/Button.h"

#include <QPoint>

namespace parvelo::design {

/// A small button that also takes presses around itself, from whatever lies behind it, even outside its parent.
class BiggestTouchAreaButton : public ui::Button {
public:
    static constexpr int defaultMargin = 20;

    using Button::Button;

    /// For a point in the button's coordinates.
    [[nodiscard]] bool pointInside(QPoint point) const;

    int dxMargin = defaultMargin;
    int dyMargin = defaultMargin;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    [[nodiscard]] bool takesPress(const QObject* receiver, const QMouseEvent& press) const;
    void track(const QMouseEvent& event);

    bool m_isPressed = false;
};

} // namespace parvelo::design
