/*
 * Each setter stores its value before it notifies, so an observer that reads the item back finds
 * the new state; the notice also goes out when the value is unchanged.
 */
#include "platform/ui/navigation/NavigationItem.h"

#include <utility>

namespace parvelo::ui {

NavigationItem::~NavigationItem()
{
    if (m_titleView)
        m_titleView->deleteLater();
}

void NavigationItem::setTitle(const QString& title)
{
    m_title = title;
    m_observers.notify();
}

void NavigationItem::setTitleView(QWidget* view)
{
    // Setting the view already held must not schedule its deletion. A replaced view lives on until
    // the event loop runs.
    if (m_titleView && m_titleView != view)
        m_titleView->deleteLater();
    m_titleView = view;
    m_observers.notify();
}

void NavigationItem::setLeftBarButtonItem(std::shared_ptr<BarButtonItem> item)
{
    m_leftItem = std::move(item);
    m_observers.notify();
}

void NavigationItem::setRightBarButtonItem(std::shared_ptr<BarButtonItem> item)
{
    m_rightItem = std::move(item);
    m_observers.notify();
}

void NavigationItem::setHidesBackButton(bool hides)
{
    m_hidesBackButton = hides;
    m_observers.notify();
}

Subscription NavigationItem::observeChanges(std::function<void()> observer)
{
    return m_observers.subscribe(std::move(observer));
}

} // namespace parvelo::ui
