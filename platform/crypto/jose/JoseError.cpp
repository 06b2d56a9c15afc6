/*
 * Turns a JoseError into the ErrorInfo that callers outside the enum work with: a fixed domain, a
 * number and an English text chosen by a private switch.
 */
#include "platform/crypto/jose/JoseError.h"

#include <utility>

namespace parvelo::crypto {

namespace {

QString describe(JoseError error)
{
    // There is no default label, so a compiler that checks switches over enums can point out an
    // enumerator added without a text.
    switch (error) {
    case JoseError::invalidCompactSerialization: return "The compact serialization is invalid";
    case JoseError::invalidHeader: return "The header is not a JSON object";
    case JoseError::algorithmMismatch: return "The header names another algorithm";
    case JoseError::invalidKey: return "The key does not fit the algorithm";
    case JoseError::curveMismatch: return "Private Key curve and Public Key curve are different";
    case JoseError::generateECKeyPairFail: return "The key pair could not be generated";
    case JoseError::deriveKeyFail: return "Derive Key Fail";
    case JoseError::encryptionFailed: return "The content could not be encrypted";
    case JoseError::decryptionFailed: return "The content could not be decrypted";
    case JoseError::signatureInvalid: return "The signature is invalid";
    case JoseError::criticalExtensionNotUnderstood:
        return "The header names a critical extension that is not understood";
    case JoseError::unsupportedCompression: return "The content is compressed by an unsupported algorithm";
    case JoseError::repeatedHeaderMember: return "The header names a member twice";
    case JoseError::payloadTooLong: return "The content is longer than the reader takes";
    }
    // Reached only by a value that is no enumerator, which then gets an empty text.
    return {};
}

} // namespace

ErrorInfo errorInfo(JoseError error)
{
    // The code is the enumerator's position, so invalidCompactSerialization is 0 and curveMismatch
    // is 4. Inserting or reordering enumerators changes the numbers of those after them.
    return {.domain = "JoseError", .code = std::to_underlying(error), .localizedDescription = describe(error)};
}

} // namespace parvelo::crypto
