/*
 * Works out the reading order of a widget tree and moves the keyboard focus along it. Siblings are
 * taken top to bottom and then left to right, a parent before its children. The tree is walked
 * afresh on each call, so what has moved, hidden or been disabled since counts at once. Tab steps
 * through a list of what can take the focus now, while the search for a control to replace a lost
 * one also lists hidden and disabled widgets, since the lost one must still have a place to search
 * from.
 */
#include "platform/ui/screens/TabOrder.h"

#include "platform/ui/controls/Control.h"
#include "platform/ui/controls/View.h"
#include "platform/ui/navigation/NavigationBar.h"
#include "platform/ui/scrolling/ScrollView.h"

#include <QApplication>
#include <QKeyEvent>
#include <algorithm>
#include <utility>

namespace parvelo::ui {

namespace {

void collectTabStops(QWidget* widget, std::vector<QWidget*>& stops)
{
    // A widget that cannot be worked cuts off its whole subtree, so nothing inside a hidden or
    // disabled group becomes a stop.
    if (widget->isWindow() || !acceptsInteraction(*widget))
        return;
    // With a focus proxy, Qt would hand the focus on to the proxy, so such a widget is no stop of
    // its own.
    if ((widget->focusPolicy() & Qt::TabFocus) && !widget->focusProxy())
        stops.push_back(widget);

    QWidgetList children = widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // The positions are relative to the shared parent, and y decides before x: children at (x 200,
    // y 0), (x 0, y 40) and (x 0, y 0) are visited third, first, second. A difference of one pixel
    // in y already outweighs x.
    std::ranges::stable_sort(children, {}, [](const QWidget* child) { return std::pair(child->y(), child->x()); });
    for (QWidget* child : children)
        collectTabStops(child, stops);
}

/// Every widget at or below `root` that takes the focus by Tab when it can, shown or not, in reading order.
void collectFocusTakers(QWidget* widget, std::vector<QWidget*>& takers)
{
    if (widget->isWindow())
        return;
    if ((widget->focusPolicy() & Qt::TabFocus) && !widget->focusProxy())
        takers.push_back(widget);
    QWidgetList children = widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    std::ranges::stable_sort(children, {}, [](const QWidget* child) { return std::pair(child->y(), child->x()); });
    for (QWidget* child : children)
        collectFocusTakers(child, takers);
}

bool isInNavigationBar(const QWidget& widget)
{
    for (const QWidget* ancestor = widget.parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        if (dynamic_cast<const NavigationBar*>(ancestor))
            return true;
    }
    return false;
}

std::vector<QWidget*> rowsOf(const QWidget& list)
{
    std::vector<QWidget*> rows;
    for (QWidget* child : list.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if ((child->focusPolicy() & Qt::TabFocus) && acceptsInteraction(*child))
            rows.push_back(child);
    }
    std::ranges::stable_sort(rows, {}, [](const QWidget* row) { return row->y(); });
    return rows;
}

/// Sees the arrow keys that the focused row leaves to its parent, before a scroll view around takes them.
class ArrowFocusMover final : public QObject {
public:
    using QObject::QObject;

private:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto& press = static_cast<const QKeyEvent&>(*event);
        const bool down = press.key() == Qt::Key_Down;
        if ((!down && press.key() != Qt::Key_Up) || press.modifiers() != Qt::NoModifier)
            return false;
        // The cast holds because `moveFocusWithArrows` installs the filter on a widget. The rows
        // are gathered at each key press, so rows added or removed later need no new call.
        const std::vector<QWidget*> rows = rowsOf(static_cast<const QWidget&>(*watched));
        const QWidget* focus = QApplication::focusWidget();
        // The focus may lie on something inside a row; that row then counts as the focused one.
        const auto focused = std::ranges::find_if(
            rows, [focus](const QWidget* row) { return row == focus || row->isAncestorOf(focus); });
        if (focused == rows.end())
            return false;
        if (down ? std::next(focused) != rows.end() : focused != rows.begin()) {
            QWidget* target = down ? *std::next(focused) : *std::prev(focused);
            // The ring shows where the customer moved to, as after a Tab.
            target->window()->setAttribute(Qt::WA_KeyboardFocusChange);
            scrollIntoView(target);
            target->setFocus(down ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        }
        // The key is taken even at the first and last row, where nothing moves; passed on, it
        // could make a scroll view around scroll away from the focused row.
        return true;
    }
};

} // namespace

Control* nextWorkableControl(QWidget* root, const QWidget* current)
{
    std::vector<QWidget*> takers;
    collectFocusTakers(root, takers);
    const auto position = std::ranges::find(takers, current);
    // The search begins just behind `current` and wraps: with takers A, B, C and `current` B,
    // start is 2 and the order is C, A, B, where `isWorkable` then refuses B. Without a `current`
    // in the list it begins at the first taker.
    const std::size_t start = position == takers.end() ? 0 : std::size_t(position - takers.begin()) + 1;
    const auto isWorkable = [current](const QWidget* taker) {
        const auto* control = dynamic_cast<const Control*>(taker);
        return control && control != current && acceptsInteraction(*control) && !isInNavigationBar(*control);
    };
    // The nearest part of the screen around `current` that holds one, so that the focus stays with what it was about.
    const QWidget* part = current && root->isAncestorOf(current) ? current->parentWidget() : root;
    // Each round widens the part by one parent and goes over all takers again, so a control in the
    // same group wins over one that comes sooner in reading order outside it. The round for `root`
    // is the last.
    for (; part; part = part == root ? nullptr : part->parentWidget()) {
        for (std::size_t step = 0; step < takers.size(); ++step) {
            QWidget* taker = takers[(start + step) % takers.size()];
            if ((taker == part || part->isAncestorOf(taker)) && isWorkable(taker))
                return static_cast<Control*>(taker);
        }
    }
    return nullptr;
}

void moveFocusWithArrows(QWidget& list)
{
    // The list is the filter's parent and deletes it, so the caller has nothing to keep. A second
    // call for the same list would add a second filter.
    list.installEventFilter(new ArrowFocusMover(&list));
}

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
    // Going back adds size - 1 instead of subtracting 1, as the sum is unsigned: with 4 stops,
    // back from index 0 gives (0 + 3) % 4 = 3.
    const std::size_t step = forward ? 1 : stops.size() - 1;
    return stops[(position - stops.begin() + step) % stops.size()];
}

} // namespace parvelo::ui
