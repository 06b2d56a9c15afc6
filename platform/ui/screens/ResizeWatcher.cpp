/*
 * Filters the widget's events; Qt drops the filter when the watcher is destroyed.
 */
#include "platform/ui/screens/ResizeWatcher.h"

#include "platform/core/Callback.h"

#include <QEvent>
#include <QWidget>

namespace parvelo::ui {

ResizeWatcher::ResizeWatcher(QWidget* widget, std::function<void()> onResize)
    : m_onResize(std::move(onResize))
{
    widget->installEventFilter(this);
}

bool ResizeWatcher::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Resize)
        callIfSet(m_onResize);
    // The resize still goes on to the widget, after the callback.
    return false;
}

} // namespace parvelo::ui
