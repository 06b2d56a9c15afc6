#include "kits/smart-fields/form/floating/FloatingPlacement.h"

#include <QEvent>
#include <utility>

namespace parvelo::fields {

void FloatingPlacement::place(QWidget& view, QWidget& container, QWidget* anchor, Frame frame)
{
    forgetPlacementOf(view);
    if (view.parentWidget() != &container) {
        view.setParent(&container);
    }
    view.setGeometry(frame());
    view.raise();
    view.show();
    new FloatingPlacement(view, container, anchor, std::move(frame));
}

void FloatingPlacement::remove(QWidget& view)
{
    forgetPlacementOf(view);
    view.setParent(nullptr);
}

FloatingPlacement::FloatingPlacement(QWidget& view, QWidget& container, QWidget* anchor, Frame frame)
    : QObject(&view)
    , m_view(view)
    , m_frame(std::move(frame))
{
    container.installEventFilter(this);
    for (QWidget* watched = anchor; watched && watched != &container; watched = watched->parentWidget()) {
        watched->installEventFilter(this);
    }
    connect(&container, &QObject::destroyed, this, [&view] { remove(view); });
}

bool FloatingPlacement::eventFilter(QObject*, QEvent* event)
{
    const QEvent::Type type = event->type();
    const bool mayMove = type == QEvent::Move || type == QEvent::Resize || type == QEvent::LayoutRequest;
    if (mayMove && m_view.parentWidget()) {
        m_view.setGeometry(m_frame());
    }
    return false;
}

void FloatingPlacement::forgetPlacementOf(const QWidget& view)
{
    for (QObject* child : QObjectList(view.children())) {
        delete dynamic_cast<FloatingPlacement*>(child);
    }
}

} // namespace parvelo::fields
