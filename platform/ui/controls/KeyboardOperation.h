#pragma once

class QKeyEvent;
class QPainter;
class QRectF;

namespace parvelo::ui {

class View;

/// Space, Return or Enter, however pressed.
[[nodiscard]] bool isActivationKeyCode(int key);
/// One of those, freshly pressed: a key held down must not press a pay button again and again, nor the buttons of the
/// screens that its presses open (see `isRepeatedPress`).
[[nodiscard]] bool isActivationKey(const QKeyEvent& event);

/// Outlines the view if it has the focus and the customer is moving about with the Tab key.
void drawFocusRing(QPainter& painter, const View& view);
/// The same around a part of the view. The ring keeps within what the view's containers show of it.
void drawFocusRing(QPainter& painter, const View& view, const QRectF& area);

} // namespace parvelo::ui
