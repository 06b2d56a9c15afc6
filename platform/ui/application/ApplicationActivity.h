#pragma once

#include "platform/core/ObserverList.h"
#include "platform/core/Replaceable.h"

#include <functional>

namespace parvelo::ui {

/// Tells when the customer leaves the host application and comes back. The standard source follows
/// Qt's application state; a plain instance changes only through `setActive`.
class ApplicationActivity {
public:
    virtual ~ApplicationActivity() = default;

    [[nodiscard]] static Replaceable<ApplicationActivity>& current();

    [[nodiscard]] bool isActive() const { return m_isActive; }
    void setActive(bool active);

    [[nodiscard]] Subscription observeDidBecomeActive(std::function<void()> observer);
    [[nodiscard]] Subscription observeWillResignActive(std::function<void()> observer);

private:
    bool m_isActive = true;
    ObserverList<> m_activationObservers;
    ObserverList<> m_resignationObservers;
};

} // namespace parvelo::ui
