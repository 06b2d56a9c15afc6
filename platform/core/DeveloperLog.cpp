#include "platform/core/DeveloperLog.h"

namespace parvelo {

Q_LOGGING_CATEGORY(developerLog, "parvelo.sdk")

} // namespace parvelo
