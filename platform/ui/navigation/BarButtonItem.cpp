/*
 * Creates bar items and tells observers when one is enabled or disabled; title and style have no
 * setter.
 */
#include "platform/ui/navigation/BarButtonItem.h"

#include <utility>

namespace parvelo::ui {

BarButtonItem::BarButtonItem(QString title, std::function<void()> onTap, Style style)
    : onTap(std::move(onTap))
    , m_title(std::move(title))
    , m_style(style)
{
}

std::shared_ptr<BarButtonItem> BarButtonItem::close(std::function<void()> onTap)
{
    return std::make_shared<BarButtonItem>("Закрыть", std::move(onTap), Style::close);
}

void BarButtonItem::setEnabled(bool enabled)
{
    m_isEnabled = enabled;
    // Observers are told on each call, even when the value stays the same.
    m_observers.notify();
}

Subscription BarButtonItem::observeChanges(std::function<void()> observer)
{
    return m_observers.subscribe(std::move(observer));
}

} // namespace parvelo::ui
