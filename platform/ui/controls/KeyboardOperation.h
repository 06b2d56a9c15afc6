#pragma once

class QKeyEvent;
class QPainter;
class QRectF;

namespace parvelo::ui {

class View;

/// Space or Return, freshly pressed: a key held down must not press a pay button again and again.
[[nodiscard]] bool isActivationKey(const QKeyEvent& event);

/// Outlines the view if it has the focus and the customer is moving about with the Tab key.
void drawFocusRing(QPainter& painter, const View& view);
/// The same around a part of the view. The ring keeps within what the view's containers show of it.
void drawFocusRing(QPainter& painter, const View& view, const QRectF& area);

} // namespace parvelo::ui
