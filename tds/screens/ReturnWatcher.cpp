/*
 * Reports that the application has become active, provided that it was seen to resign active
 * before.
 */
#include "tds/screens/ReturnWatcher.h"

#include "platform/ui/application/ApplicationActivity.h"

#include <utility>

namespace parvelo::tds {

void ReturnWatcher::startListening(std::function<void()> onReturn)
{
    auto& activity = ui::ApplicationActivity::current();
    m_departures = activity->observeWillResignActive([this] { m_externalAppWasPresented = true; });
    m_returns = activity->observeDidBecomeActive([this, onReturn = std::move(onReturn)] {
        // The flag stays set after the call, so later activations are reported too until
        // `forgetDeparture` clears it.
        if (m_externalAppWasPresented) {
            onReturn();
        }
    });
}

void ReturnWatcher::stopListening()
{
    m_departures.reset();
    m_returns.reset();
}

} // namespace parvelo::tds
