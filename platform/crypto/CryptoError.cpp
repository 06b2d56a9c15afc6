/*
 * Turns a CryptoError into an ErrorInfo made of a fixed domain and the enumerator's number.
 */
#include "platform/crypto/CryptoError.h"

#include <utility>

namespace parvelo::crypto {

ErrorInfo errorInfo(CryptoError error)
{
    return {.domain = "CryptoError", .code = std::to_underlying(error)};
}

} // namespace parvelo::crypto
