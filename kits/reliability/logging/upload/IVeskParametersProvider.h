#pragma once

#include "kits/reliability/logging/upload/VeskClientParameters.h"

#include <functional>

namespace parvelo::reliability {

class IVeskParametersProvider {
public:
    virtual ~IVeskParametersProvider() = default;

    /// Asked on a background queue before each batch. The completion may be called at once.
    virtual void getParameters(std::function<void(VeskClientParameters)> completion) = 0;
};

} // namespace parvelo::reliability
