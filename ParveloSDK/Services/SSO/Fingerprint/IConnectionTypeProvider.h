#pragma once

namespace parvelo {

enum class ConnectionType {
    edge,
    threeG,
    lte,
    otherCellular,
    notReachable,
    /// Any connection that is not cellular, a cable included.
    wifi,
};

class IConnectionTypeProvider {
public:
    virtual ~IConnectionTypeProvider() = default;

    [[nodiscard]] virtual ConnectionType connectionType() const = 0;
};

} // namespace parvelo
