/*
 * Describes a resolver error by a fixed domain and the enumerator's number as its code.
 */
#include "kits/design/images/ImageResolverError.h"

namespace parvelo::design {

ErrorInfo errorInfo(ImageResolverError error)
{
    return {.domain = QStringLiteral("ImageResolverError"), .code = static_cast<int>(error)};
}

} // namespace parvelo::design
