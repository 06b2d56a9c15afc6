/*
 * Runs a block and reports a std::exception as a failed Result.
 */
#include "kits/pinning/warden/BRMExceptionCatcher.h"

#include "platform/core/TypeName.h"

#include <exception>
#include <typeinfo>

namespace parvelo::pinning {

Result<void> BRMExceptionCatcher::catchException(const std::function<void()>& block)
{
    try {
        block();
        return {};
    } catch (const std::exception& exception) {
        // Caught by reference, the exception keeps its dynamic type, so typeid sees a thrown
        // std::runtime_error as that.
        return std::unexpected(Error(unqualifiedTypeName(typeid(exception)), 0, exception.what()));
    }
}

} // namespace parvelo::pinning
