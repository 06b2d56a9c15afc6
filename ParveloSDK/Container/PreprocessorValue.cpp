/*
 * Returns the version text that the build defines as PARVELO_MARKETING_VERSION.
 */
#include "ParveloSDK/Container/PreprocessorValue.h"

namespace parvelo {

QString PreprocessorValue::marketingVersion()
{
    return PARVELO_MARKETING_VERSION;
}

} // namespace parvelo
