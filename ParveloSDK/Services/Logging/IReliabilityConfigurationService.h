#pragma once

namespace parvelo {

class IReliabilityConfigurationService {
public:
    virtual ~IReliabilityConfigurationService() = default;

    /// Has the shared logger store and upload its entries from level info up, in place of what an earlier call set
    /// up. Call it on the main thread, before a purchase logs anything.
    virtual void setup() = 0;
};

} // namespace parvelo
