#include "tests/support/Sight.h"

#include "platform/ui/controls/View.h"
#include "platform/ui/screens/ContainerView.h"

#include <QRect>
#include <QWidget>
#include <algorithm>

namespace parvelo::test {

namespace {

QRect windowFrameOf(const QWidget& widget)
{
    return {widget.mapTo(widget.window(), QPoint()), widget.size()};
}

/// Paints all it covers: on show, with an opaque background, and not faded at all, nor any view around it.
bool isOpaque(const ui::View& view)
{
    const ui::Color& color = view.backgroundColor();
    if (!view.isVisible() || std::min(color.light().alphaF(), color.dark().alphaF()) < 1)
        return false;
    for (const QWidget* widget = &view; widget; widget = widget->parentWidget()) {
        if (const auto* around = dynamic_cast<const ui::View*>(widget); around && around->alpha() < 1)
            return false;
    }
    return true;
}

/// A presented screen's card, or its whole view: a child of the screen's container that paints all it covers.
bool covers(const ui::ContainerView& container, const QRect& frame)
{
    for (QObject* child : container.children()) {
        const auto* view = dynamic_cast<const ui::View*>(child);
        if (view && isOpaque(*view) && windowFrameOf(*view).contains(frame))
            return true;
    }
    return false;
}

} // namespace

bool isSeen(const QWidget* widget)
{
    if (!widget || !widget->isVisible())
        return false;
    for (; widget; widget = widget->parentWidget()) {
        if (const auto* view = dynamic_cast<const ui::View*>(widget); view && view->alpha() <= 0)
            return false;
    }
    return true;
}

bool isInSight(const QWidget* widget)
{
    if (!isSeen(widget))
        return false;
    const QWidget* own = widget;
    while (own && !dynamic_cast<const ui::ContainerView*>(own))
        own = own->parentWidget();
    if (!own || !own->parentWidget())
        return true;
    const QRect frame = windowFrameOf(*widget);
    const QObjectList& screens = own->parentWidget()->children();
    for (auto later = std::ranges::find(screens, own) + 1; later != screens.end(); ++later) {
        const auto* container = dynamic_cast<const ui::ContainerView*>(*later);
        if (container && isSeen(container) && covers(*container, frame))
            return false;
    }
    return true;
}

} // namespace parvelo::test
