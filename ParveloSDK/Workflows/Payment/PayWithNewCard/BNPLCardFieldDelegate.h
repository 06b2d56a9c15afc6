#pragma once

namespace parvelo {

class BNPLCardFieldDelegate {
public:
    virtual ~BNPLCardFieldDelegate() = default;

    /// Whether the expiry date is to be compared with today.
    [[nodiscard]] virtual bool isExpDateValidationAvailable() const = 0;
};

} // namespace parvelo
