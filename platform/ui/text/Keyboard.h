#pragma once

#include "platform/core/ObserverList.h"

#include <QRect>

namespace parvelo::ui {

enum class KeyboardEvent { willShow, didShow, willHide, didHide, willChangeFrame, didChangeFrame };

struct KeyboardNotification {
    KeyboardEvent event = KeyboardEvent::willShow;
    /// The frames are in the coordinates of the flow's area and include the input accessory view. Without an on-screen
    /// keyboard or an accessory view they have no height and lie along the area's bottom edge.
    QRect beginFrame;
    QRect endFrame;
    /// In seconds.
    double duration = 0;
    /// 0 is ease-in-out, 1 ease-in, 2 ease-out and 3 linear.
    int curve = 0;
};

/// Posted on the main thread, also when there is only a physical keyboard. Each change sends will-change-frame, then
/// will-show or will-hide, then the two matching "did" events. Moving between fields shows again without hiding.
[[nodiscard]] ObserverList<KeyboardNotification>& keyboardNotifications();

/// A keyboard frame in the coordinates of a view inside the flow's area.
[[nodiscard]] QRect keyboardFrameIn(const QWidget& view, const QRect& frame);

} // namespace parvelo::ui
