#pragma once

#include "ParveloSDK/Services/Orders/IGlobalEventsBus.h"
#include "platform/core/Callback.h"

#include <functional>

namespace parvelo {

class GlobalEventsBus final : public IGlobalEventsBus {
public:
    void publish(ParveloUnexpectedEvent event) override { callIfSet(onUnexpectedEvent, event); }

    /// The single subscriber.
    std::function<void(ParveloUnexpectedEvent)> onUnexpectedEvent;
};

} // namespace parvelo
