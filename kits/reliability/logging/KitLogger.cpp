#include "kits/reliability/logging/KitLogger.h"

#include "kits/reliability/logging/BrenmarLogger.h"
#include "kits/reliability/logging/LoggerSystemDecorator.h"

namespace parvelo::reliability {

// Makes a new decorator on each call, so callers share the logger underneath but not the wrapper.
std::shared_ptr<ILogger> kitLogger()
{
    return std::make_shared<LoggerSystemDecorator>(BrenmarLogger::shared(), reliabilityKitSystemName);
}

} // namespace parvelo::reliability
