#pragma once

#include "kits/smart-fields/suggestions/BRMCancellable.h"
#include "kits/smart-fields/suggestions/address/Address.h"
#include "platform/core/Result.h"

#include <QString>
#include <concepts>
#include <vector>

namespace parvelo::fields {

template <std::derived_from<Address> T>
class IAddressService {
public:
    virtual ~IAddressService() = default;

    /// Completes once, on any thread. The handle may be null.
    virtual CancellablePtr suggestAddresses(const QString& query, Completion<std::vector<T>> completion) = 0;
};

} // namespace parvelo::fields
