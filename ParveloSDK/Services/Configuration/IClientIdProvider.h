#pragma once

#include <QString>

namespace parvelo {

/// What the sign-in requests need of the configuration service.
class IClientIdProvider {
public:
    virtual ~IClientIdProvider() = default;

    /// The partner's client id (its test id in the demo flow), or "undefined" without a configuration.
    [[nodiscard]] virtual QString clientId() const = 0;
};

} // namespace parvelo
