#include "tests/support/Sight.h"

#include "platform/ui/controls/View.h"
#include "platform/ui/screens/ContainerView.h"

#include <QRect>
#include <QWidget>
#include <algorithm>
#include <vector>

namespace parvelo::test {

namespace {

QRect windowFrameOf(const QWidget& widget)
{
    return {widget.mapTo(widget.window(), QPoint()), widget.size()};
}

/// How much of what lies below the view's background hides, in its lighter and its darker look alike.
double paintOf(const ui::View& view)
{
    const ui::Color& color = view.backgroundColor();
    return std::min(color.light().alphaF(), color.dark().alphaF());
}

/// The opacity of the widget as the views around it fade it, up to `outermost`, or else all the way up.
double alphaUpTo(const QWidget& widget, const QWidget* outermost = nullptr)
{
    double alpha = 1;
    for (const QWidget* each = &widget; each; each = each->parentWidget()) {
        if (const auto* view = dynamic_cast<const ui::View*>(each))
            alpha *= view->alpha();
        if (each == outermost)
            break;
    }
    return alpha;
}

/// Paints all it covers: on show, with an opaque background, and not faded at all, nor any view around it.
bool isOpaque(const ui::View& view)
{
    return view.isVisible() && paintOf(view) >= 1 && alphaUpTo(view) >= 1;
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

/// Below this share of shade from the views over it, a widget looks as it does with nothing over it.
constexpr double unshaded = 0.1;

/// How far the views of a container that lie over the whole frame darken or hide it, from 0 to 1.
double shadeOver(const ui::ContainerView& container, const QRect& frame)
{
    double clear = 1;
    for (const ui::View* view : container.findChildren<const ui::View*>()) {
        if (!view->isVisible() || !windowFrameOf(*view).contains(frame))
            continue;
        clear *= 1 - paintOf(*view) * alphaUpTo(*view, &container);
    }
    return 1 - clear;
}

/// The screens presented after the widget's own, in the order they were.
std::vector<const ui::ContainerView*> laterScreens(const QWidget& widget)
{
    const QWidget* own = &widget;
    while (own && !dynamic_cast<const ui::ContainerView*>(own))
        own = own->parentWidget();
    std::vector<const ui::ContainerView*> later;
    if (!own || !own->parentWidget())
        return later;
    const QObjectList& screens = own->parentWidget()->children();
    for (auto each = std::ranges::find(screens, own) + 1; each != screens.end(); ++each) {
        const auto* container = dynamic_cast<const ui::ContainerView*>(*each);
        if (container && isSeen(container))
            later.push_back(container);
    }
    return later;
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
    const QRect frame = windowFrameOf(*widget);
    return std::ranges::none_of(laterScreens(*widget),
                                [&](const ui::ContainerView* container) { return covers(*container, frame); });
}

bool isBare(const QWidget* widget)
{
    if (!isSeen(widget))
        return false;
    const QRect frame = windowFrameOf(*widget);
    double clear = 1;
    for (const ui::ContainerView* container : laterScreens(*widget))
        clear *= 1 - shadeOver(*container, frame);
    return 1 - clear < unshaded;
}

} // namespace parvelo::test
