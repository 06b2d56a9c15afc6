#include "platform/ui/screens/TabOrder.h"

#include "platform/ui/controls/View.h"

#include <algorithm>
#include <utility>

namespace parvelo::ui {

namespace {

void collectTabStops(QWidget* widget, std::vector<QWidget*>& stops)
{
    if (widget->isWindow() || !acceptsInteraction(*widget))
        return;
    if ((widget->focusPolicy() & Qt::TabFocus) && !widget->focusProxy())
        stops.push_back(widget);

    QWidgetList children = widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    std::ranges::stable_sort(children, {}, [](const QWidget* child) { return std::pair(child->y(), child->x()); });
    for (QWidget* child : children)
        collectTabStops(child, stops);
}

} // namespace

std::vector<QWidget*> tabStops(QWidget* root)
{
    std::vector<QWidget*> stops;
    collectTabStops(root, stops);
    return stops;
}

QWidget* adjacentTabStop(const std::vector<QWidget*>& stops, const QWidget* current, bool forward)
{
    if (stops.empty())
        return nullptr;
    const auto position = std::ranges::find(stops, current);
    if (position == stops.end())
        return forward ? stops.front() : stops.back();
    const std::size_t step = forward ? 1 : stops.size() - 1;
    return stops[(position - stops.begin() + step) % stops.size()];
}

} // namespace parvelo::ui
