#pragma once

#include <QObject>
#include <QWidget>
#include <functional>

namespace parvelo::fields {

/// Keeps a view that floats in a container at the place that a closure works out. The view belongs to somebody else,
/// so it leaves the container before that is destroyed.
class FloatingPlacement final : public QObject {
public:
    using Frame = std::function<QRect()>;
    using Placed = std::function<void()>;

    /// Puts `view` on top of the container's children and ends its previous placement. `frame` is asked again whenever
    /// the container is laid out, and whenever `anchor`, a view inside the container, moves or changes its size;
    /// `placed` is called after each time the view has been given its frame.
    static void place(QWidget& view, QWidget& container, QWidget* anchor, Frame frame, Placed placed = {});

    /// Takes the view out of its container.
    static void remove(QWidget& view);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FloatingPlacement(QWidget& view, QWidget& container, QWidget* anchor, Frame frame, Placed placed);

    static void forgetPlacementOf(const QWidget& view);

    void applyFrame();

    QWidget& m_view;
    Frame m_frame;
    Placed m_placed;
};

} // namespace parvelo::fields
