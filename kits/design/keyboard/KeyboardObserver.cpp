#include "kits/design/keyboard/KeyboardObserver.h"

#include "platform/core/Callback.h"

namespace parvelo::design {

void KeyboardObserver::on(const std::vector<KeyboardEvent>& events, const Handler& handler)
{
    for (const KeyboardEvent event : events) {
        m_handlers[event] = handler;
    }
    subscribe();
}

void KeyboardObserver::subscribe()
{
    if (!m_subscription) {
        m_subscription = ui::keyboardNotifications().subscribe(std::bind_front(&KeyboardObserver::handle, this));
    }
}

void KeyboardObserver::unsubscribe()
{
    m_subscription.reset();
}

void KeyboardObserver::handle(const ui::KeyboardNotification& notification) const
{
    const auto found = m_handlers.find(notification.event);
    if (isEnabled && found != m_handlers.end()) {
        callIfSet(found->second, notification.event, KeyboardAnimationInfo::from(notification));
    }
}

} // namespace parvelo::design
