#pragma once

#include <QAccessible>
#include <QString>

class QWidget;

namespace parvelo::ui {

class Control;

/// Tells assistive tools what kind of thing a self-painted widget is. They can press a `Control` and read the
/// text of an input.
void setAccessibleRole(QWidget& widget, QAccessible::Role role);

/// What assistive tools and the programs that drive them read as the value of a widget that is no input, such as a
/// field's state; an empty text clears it. An input's value stays its text.
void setAccessibleValue(QWidget& widget, const QString& value);

/// Has a widget stand, for assistive tools, for the control that covers it, as a field's cover that a tap opens for
/// editing covers its text: the control is kept from them, and the widget is focused while the control has the keys
/// and is pressed as a tap on the control is. Null gives the control back to them.
void setStandInForReaders(QWidget& widget, Control* control);

/// Keeps a widget that still shows, such as a screen that another covers, and all inside it from assistive tools: to
/// them it is hidden and has no children. A view that has faded out is kept from them in the same way.
void setConcealedFromReaders(QWidget& widget, bool concealed);

/// Has a widget that stands over others, as a list of suggestions over the rest of a form, keep from assistive tools
/// what it covers for as long as it shows (visible and not faded out): each widget of its window stacked below it
/// whose middle, where a click on it would land, lies under it, together with all that shows inside that widget. They
/// come back as it hides, fades out, moves off them or goes. False ends that.
void setCoversForReaders(QWidget& cover, bool covers);

/// Keeps assistive tools, in a window, to one of its children that covers it as a modal does: while that child is
/// visible, the window's other children, whose interfaces may be Qt's own, are out of their reach. A null child gives
/// them back.
void confineReadersTo(QWidget& window, QWidget* child);

/// Whether assistive tools take the widget for hidden: it is, or it or one around it is concealed, faded out or
/// covered.
[[nodiscard]] bool isHiddenFromReaders(const QWidget& widget);

/// Has our views described to assistive tools by us, from their first look on: called as each is made.
void describeViewsToReaders();

/// Tells assistive tools that a widget on show came into their view or left it.
void announceReaderVisibility(QWidget& widget, bool visible);

} // namespace parvelo::ui
