#pragma once

#include <QPoint>
#include <QPointer>
#include <QWidget>
#include <functional>

namespace parvelo::design {

/// Hands presses and wheel turns on a part of a view to whatever lies behind it. Qt can only make a view transparent
/// to them together with all its children.
class TouchForwarder {
public:
    /// `letsThrough` is asked with a point in the view's coordinates.
    TouchForwarder(QWidget& view, std::function<bool(QPoint)> letsThrough);

    /// For the view's `event()`. True when the event was passed on; that may have destroyed the view.
    [[nodiscard]] bool forward(QEvent& event);

private:
    /// None when only the parent is there, which Qt offers an ignored event by itself.
    [[nodiscard]] QWidget* siblingBehind(QPoint point) const;

    QWidget& m_view;
    std::function<bool(QPoint)> m_letsThrough;
    QPointer<QWidget> m_pressed;
};

} // namespace parvelo::design
