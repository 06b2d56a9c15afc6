/*
 * Shares one list of keyboard observers and converts keyboard frames to view coordinates.
 */
#include "platform/ui/text/Keyboard.h"

#include "platform/ui/text/KeyboardDock.h"

namespace parvelo::ui {

ObserverList<KeyboardNotification>& keyboardNotifications()
{
    static ObserverList<KeyboardNotification> observers;
    return observers;
}

QRect keyboardFrameIn(const QWidget& view, const QRect& frame)
{
    // Only the corner is mapped; the size stays as given.
    return {view.mapFrom(KeyboardDock::areaOf(view), frame.topLeft()), frame.size()};
}

} // namespace parvelo::ui
