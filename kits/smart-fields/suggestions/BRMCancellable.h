#pragma once

#include <memory>

namespace parvelo::fields {

/// A handle on a running request. Dropping it does not cancel the request.
class BRMCancellable {
public:
    virtual ~BRMCancellable() = default;

    virtual void cancel() = 0;
};

using CancellablePtr = std::shared_ptr<BRMCancellable>;

} // namespace parvelo::fields
