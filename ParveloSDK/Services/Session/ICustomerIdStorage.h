#pragma once

namespace parvelo {

/// Ties the stored session to the customer whom the host names.
class ICustomerIdStorage {
public:
    virtual ~ICustomerIdStorage() = default;

    /// Drops the stored session unless it is this customer's. Waits for the signing queue.
    virtual void checkCustomerId() = 0;
};

} // namespace parvelo
