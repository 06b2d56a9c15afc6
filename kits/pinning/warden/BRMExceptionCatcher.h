#pragma once

#include "platform/core/Result.h"

#include <functional>

namespace parvelo::pinning {

class BRMExceptionCatcher {
public:
    /// Turns a `std::exception` into an error with its type's name as the domain, code 0 and its text.
    /// Whatever else is thrown travels on.
    [[nodiscard]] static Result<void> catchException(const std::function<void()>& block);
};

} // namespace parvelo::pinning
