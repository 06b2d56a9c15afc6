#pragma once

#include <QWidget>

namespace parvelo::ui {

/// The object as a widget, or none, for an event filter on the whole application. Such a filter also sees the web
/// engine's objects, which have no type information: `dynamic_cast` would crash on them, and the sanitizers refuse
/// any member call, so only Qt looks at the object here.
[[nodiscard]] inline QWidget* watchedWidget(QObject* watched)
{
    return static_cast<QWidget*>(QWidget::staticMetaObject.cast(watched));
}

} // namespace parvelo::ui
