#include "platform/ui/screens/ContainerView.h"

#include "platform/core/Callback.h"
#include "platform/ui/application/KeyRepeats.h"
#include "platform/ui/scrolling/ScrollView.h"

#include <QKeyEvent>
#include <algorithm>
#include <utility>
#include <vector>

namespace parvelo::ui {

ContainerView::ContainerView(QWidget* area)
    : View(area)
{
    followKeyRepeats();
    setGeometry(area->rect());
}

void ContainerView::markLeaving()
{
    if (!std::exchange(m_isLeaving, true))
        callIfSet(onLeave);
}

void ContainerView::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    // A key held down must not pay again and again, nor close one screen after another.
    case Qt::Key_Escape:
        if (!isRepeatedPress(*event))
            callIfSet(onEscape);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!isRepeatedPress(*event))
            callIfSet(onReturn);
        break;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        if (!scrollContentForKey(event->key()))
            View::keyPressEvent(event);
        break;
    default: View::keyPressEvent(event);
    }
}

/// A paging key that no widget around the focus has taken scrolls the largest content on show that it can move, as it
/// would if the focus were there: the customer reaches what lies below the screen's bottom from wherever the focus is.
bool ContainerView::scrollContentForKey(int key)
{
    std::vector<ScrollView*> candidates;
    // Without moc, `findChildren` cannot tell the type.
    for (QWidget* child : findChildren<QWidget*>()) {
        auto* scrollView = dynamic_cast<ScrollView*>(child);
        if (scrollView && scrollView->isVisible() && acceptsInteraction(*scrollView))
            candidates.push_back(scrollView);
    }
    const auto area = [](const QWidget* widget) { return widget->width() * widget->height(); };
    std::ranges::stable_sort(candidates, std::ranges::greater(), area);
    return std::ranges::any_of(candidates, [key](ScrollView* scrollView) { return scrollView->scrollForKey(key); });
}

} // namespace parvelo::ui
