#pragma once

#include "platform/core/Error.h"

namespace parvelo::crypto {

enum class JoseError {
    invalidCompactSerialization,
    invalidHeader,
    /// The header names another algorithm than the one asked for.
    algorithmMismatch,
    /// The key is of the wrong kind or length, or is no point of its curve.
    invalidKey,
    curveMismatch,
    generateECKeyPairFail,
    deriveKeyFail,
    encryptionFailed,
    /// The tag or the padding is wrong; which of them is deliberately not told.
    decryptionFailed,
    signatureInvalid,
};

[[nodiscard]] ErrorInfo errorInfo(JoseError error);

} // namespace parvelo::crypto
