#pragma once

class QWidget;

namespace parvelo::test {

/// Whether the customer can see anything of the widget: it is on show, and neither it nor a view around it has faded
/// out.
[[nodiscard]] bool isSeen(const QWidget* widget);

/// The same, and no card of a screen presented after the widget's own, on show and opaque, covers it whole.
[[nodiscard]] bool isInSight(const QWidget* widget);

/// Whether the customer sees it as it is with nothing presented over its screen: it is seen, and the views of later
/// screens that lie over it whole, be it only to dim it, darken it by less than a tenth.
[[nodiscard]] bool isBare(const QWidget* widget);

} // namespace parvelo::test
