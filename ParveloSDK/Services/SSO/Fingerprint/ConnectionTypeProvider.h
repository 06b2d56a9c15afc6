#pragma once

#include "ParveloSDK/Services/SSO/Fingerprint/IConnectionTypeProvider.h"

namespace parvelo {

/// Asks the current `Device` afresh on every read.
class ConnectionTypeProvider final : public IConnectionTypeProvider {
public:
    [[nodiscard]] ConnectionType connectionType() const override;
};

} // namespace parvelo
