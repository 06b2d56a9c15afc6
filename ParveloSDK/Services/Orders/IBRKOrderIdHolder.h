#pragma once

#include <QString>

#include <optional>

namespace parvelo {

/// The backend's id of the flow's order, for logs and analytics; none until the order is created.
/// Usable from any thread.
class IBRKOrderIdHolder {
public:
    virtual ~IBRKOrderIdHolder() = default;

    [[nodiscard]] virtual std::optional<QString> brkOrderId() const = 0;
    virtual void setBrkOrderId(std::optional<QString> id) = 0;
};

} // namespace parvelo
