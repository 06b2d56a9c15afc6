/*
 * Supplies the name table for the output's error codes; the unnamed parameter only selects the
 * overload by type.
 */
#include "kits/reliability/logging/upload/VeskOutputError.h"

namespace parvelo::reliability {

WireNames<VeskOutputErrorCode> wireNames(VeskOutputErrorCode)
{
    using enum VeskOutputErrorCode;
    return {
        {sendLogsFailed, "sendLogsFailed"},
    };
}

} // namespace parvelo::reliability
