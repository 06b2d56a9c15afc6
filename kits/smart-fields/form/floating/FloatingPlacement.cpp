/*
 * Keeps a floating view at a computed frame inside a container. Each placement is a QObject child
 * of its view and filters the events of the container and of the widgets from the anchor up to it,
 * asking for the frame again when one of them moves. Placing a view again replaces its earlier
 * placement.
 */
#include "kits/smart-fields/form/floating/FloatingPlacement.h"

#include <QEvent>
#include <utility>

namespace parvelo::fields {

void FloatingPlacement::place(QWidget& view, QWidget& container, QWidget* anchor, Frame frame, Placed placed)
{
    forgetPlacementOf(view);
    // Setting a parent hides a widget, so a view that is already in the container is left as it
    // is.
    if (view.parentWidget() != &container) {
        view.setParent(&container);
    }
    auto* placement = new FloatingPlacement(view, container, anchor, std::move(frame), std::move(placed));
    placement->applyFrame();
    view.raise();
    view.show();
}

void FloatingPlacement::remove(QWidget& view)
{
    forgetPlacementOf(view);
    view.setParent(nullptr);
}

FloatingPlacement::FloatingPlacement(QWidget& view, QWidget& container, QWidget* anchor, Frame frame, Placed placed)
    : QObject(&view)
    , m_view(view)
    , m_frame(std::move(frame))
    , m_placed(std::move(placed))
{
    container.installEventFilter(this);
    // When a widget between the anchor and the container moves, the anchor itself gets no event,
    // so each one on the way is watched.
    for (QWidget* watched = anchor; watched && watched != &container; watched = watched->parentWidget()) {
        watched->installEventFilter(this);
    }
    // Qt emits this before it deletes the container's children, so the view is taken out in time
    // and survives.
    connect(&container, &QObject::destroyed, this, [&view] { remove(view); });
}

bool FloatingPlacement::eventFilter(QObject*, QEvent* event)
{
    const QEvent::Type type = event->type();
    const bool mayMove = type == QEvent::Move || type == QEvent::Resize || type == QEvent::LayoutRequest;
    if (mayMove && m_view.parentWidget()) {
        applyFrame();
    }
    // The event is only observed; the watched widget still handles it.
    return false;
}

void FloatingPlacement::applyFrame()
{
    m_view.setGeometry(m_frame());
    if (m_placed) {
        m_placed();
    }
}

void FloatingPlacement::forgetPlacementOf(const QWidget& view)
{
    // Loops over a copy, because deleting a child changes the view's own list. Deleting the null
    // that the cast gives for other children does nothing.
    for (QObject* child : QObjectList(view.children())) {
        delete dynamic_cast<FloatingPlacement*>(child);
    }
}

} // namespace parvelo::fields
