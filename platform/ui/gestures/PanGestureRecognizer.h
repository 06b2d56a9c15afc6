#pragma once

#include "platform/ui/gestures/GestureRecognizer.h"

#include <deque>

namespace parvelo::ui {

/// A drag. It begins once the touch has moved a few points, and reports `changed` at once.
class PanGestureRecognizer : public GestureRecognizer {
public:
    PanGestureRecognizer(QWidget* view, std::function<void(PanGestureRecognizer&)> handler);

    /// From where the touch began; unaffected by the view moving under the finger.
    [[nodiscard]] QPointF translation() const;

    /// In points per second, over the last moments of the drag.
    [[nodiscard]] QPointF velocity() const;

    /// Whether the drag so far is more along the given axis than across it.
    [[nodiscard]] bool isAlong(Qt::Orientation axis) const;

protected:
    void touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;

private:
    void record(const Touch& touch);

    QPointF m_origin;
    std::deque<Touch> m_recentTouches;
};

} // namespace parvelo::ui
