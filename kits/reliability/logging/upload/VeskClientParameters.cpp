/*
 * Builds the flat parameter map by starting from the extra parameters and writing the known fields
 * over them.
 */
#include "kits/reliability/logging/upload/VeskClientParameters.h"

#include <optional>

namespace parvelo::reliability {

LogMetadata VeskClientParameters::dictionary() const
{
    LogMetadata flat = extraParameters;
    // An absent value is skipped, so an extra parameter under that key survives. `system` is a
    // plain string and is therefore written even when empty.
    const auto set = [&flat](const char* key, const std::optional<QString>& value) {
        if (value) {
            flat.insert(key, *value);
        }
    };
    set("deviceId", env.deviceId);
    set("platform", env.platform);
    set("appVersion", env.appVersion);
    set("origin", env.origin);
    set("osVersion", env.osVersion);
    set("model", env.model);
    set("system", system);
    set("newDeviceId", env.newDeviceId);
    set("ssoId", env.ssoId);
    set("userId", env.userId);
    return flat;
}

} // namespace parvelo::reliability
