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
    /// "crit" names an extension; we understand none (RFC 7515, 4.1.11).
    criticalExtensionNotUnderstood,
    /// "zip" names another algorithm than DEFLATE.
    unsupportedCompression,
    /// The header names a member twice; readers differ on which of the two counts (RFC 7515, 4).
    repeatedHeaderMember,
    /// The payload, unpacked, is longer than the reader takes.
    payloadTooLong,
};

[[nodiscard]] ErrorInfo errorInfo(JoseError error);

} // namespace parvelo::crypto
