#pragma once

#include "platform/core/Subscription.h"

#include <functional>

namespace parvelo::tds {

/// Tells a screen that the cardholder is back after having left the application, such as for the bank's own.
class ReturnWatcher {
public:
    void startListening(std::function<void()> onReturn);
    void stopListening();

    /// No return is reported until the application has been left again.
    void forgetDeparture() { m_externalAppWasPresented = false; }

private:
    bool m_externalAppWasPresented = false;
    Subscription m_departures;
    Subscription m_returns;
};

} // namespace parvelo::tds
