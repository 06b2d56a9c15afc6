#include "platform/core/ProgrammingError.h"

#include <QtGlobal>

namespace parvelo {

void programmingError(const QString& message, std::source_location where)
{
    qFatal("ParveloSDK: %s (in %s)", qUtf8Printable(message), where.function_name());
}

} // namespace parvelo
