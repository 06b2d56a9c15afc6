#pragma once

#include <optional>

namespace parvelo::reliability {

/// Tells how the current `Device` is connected.
class NetworkTypeResolver {
public:
    enum class ConnectionType { edge, threeG, lte, fiveG, wifi };

    /// Any connection that is not cellular counts as `wifi`. Nothing without a network, and for a radio
    /// technology that is not known.
    [[nodiscard]] std::optional<ConnectionType> connectionType() const;
};

} // namespace parvelo::reliability
