#pragma once

#include "ParveloSDK/Model/ParveloUnexpectedEvent.h"

namespace parvelo {

/// Carries the mistakes in the partner's data from the services to the host.
class IGlobalEventsBus {
public:
    virtual ~IGlobalEventsBus() = default;

    /// Calls the subscriber, if there is one, before it returns. Main thread only.
    virtual void publish(ParveloUnexpectedEvent event) = 0;
};

} // namespace parvelo
