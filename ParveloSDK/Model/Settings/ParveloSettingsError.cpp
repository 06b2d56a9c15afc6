/*
 * Turns a settings error into one log line, which also serves as the localized description in its
 * ErrorInfo.
 */
#include "ParveloSDK/Model/Settings/ParveloSettingsError.h"

namespace parvelo {

QString ParveloSettingsError::description() const
{
    return field.isEmpty() ? problem : field + ": " + problem;
}

ErrorInfo ParveloSettingsError::errorInfo() const
{
    return {.domain = "ParveloSettingsError", .code = 1, .localizedDescription = description()};
}

} // namespace parvelo
