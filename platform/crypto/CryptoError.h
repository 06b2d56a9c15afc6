/*
 * Names the failures that random generation and RSA encryption report, numbered from 1.
 */
#pragma once

#include "platform/core/Error.h"

namespace parvelo::crypto {

enum class CryptoError {
    randomSourceFailed = 1,
    messageTooLong,
    encryptionFailed,
};

[[nodiscard]] ErrorInfo errorInfo(CryptoError error);

} // namespace parvelo::crypto
