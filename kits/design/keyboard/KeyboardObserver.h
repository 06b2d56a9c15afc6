#pragma once

#include "kits/design/keyboard/KeyboardAnimationInfo.h"
#include "platform/core/Subscription.h"

#include <functional>
#include <map>
#include <vector>

namespace parvelo::design {

/// Keeps one handler per keyboard event, and calls it for as long as the observer lives.
class KeyboardObserver {
public:
    using Handler = std::function<void(KeyboardEvent, const KeyboardAnimationInfo&)>;

    KeyboardObserver() = default;
    KeyboardObserver(const KeyboardObserver&) = delete;
    KeyboardObserver& operator=(const KeyboardObserver&) = delete;

    /// Replaces the handlers of these events, and subscribes.
    void on(const std::vector<KeyboardEvent>& events, const Handler& handler);

    void subscribe();
    /// The handlers stay, for a later `subscribe()`.
    void unsubscribe();

    /// While false, events are ignored.
    bool isEnabled = true;

private:
    void handle(const ui::KeyboardNotification& notification) const;

    std::map<KeyboardEvent, Handler> m_handlers;
    Subscription m_subscription;
};

} // namespace parvelo::design
