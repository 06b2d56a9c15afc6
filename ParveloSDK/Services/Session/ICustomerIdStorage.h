#pragma once

#include <functional>

namespace parvelo {

/// Ties the stored session to the customer whom the host names.
class ICustomerIdStorage {
public:
    virtual ~ICustomerIdStorage() = default;

    /// Loads the stored session, off the calling thread, and drops it unless it is this customer's; then calls
    /// `checked` on the main queue, unless this storage is gone. A keyring that has not answered within its bound
    /// leaves the purchase with what the process holds in memory, and nothing of the keyring is dropped for it. Waits
    /// for the signing queue, never for the keyring.
    virtual void checkCustomerId(std::function<void()> checked) = 0;
};

} // namespace parvelo
