/*
 * Pairs each error code of the configuration service with the name it goes by.
 */
#include "ParveloSDK/Services/Configuration/ConfigServiceError.h"

namespace parvelo {

WireNames<ConfigServiceErrorCode> wireNames(ConfigServiceErrorCode)
{
    using enum ConfigServiceErrorCode;
    return {
        {receivingConfigFailed, "receivingConfigFailed"},
        {configRequestFailed, "configRequestFailed"},
    };
}

} // namespace parvelo
