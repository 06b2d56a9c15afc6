#pragma once

#include "platform/core/encoding/Compression.h"
#include "platform/crypto/RsaPublicKey.h"
#include "platform/crypto/jose/CompactMessage.h"

namespace parvelo::crypto {

/// An encrypted message in compact form (RFC 7516) whose content encryption is A128CBC-HS256.
class Jwe {
public:
    /// The length of a content-encryption key.
    static constexpr int keyBits = 256;

    /// "alg" "RSA-OAEP-256": a fresh key, encrypted for the recipient.
    [[nodiscard]] static Result<QByteArray, JoseError> encryptForRecipient(const QByteArray& payload,
                                                                           const RsaPublicKey& recipient);

    /// "alg" "dir": a key that both sides already have.
    [[nodiscard]] static Result<QByteArray, JoseError> encryptDirect(const QByteArray& payload, const QByteArray& key,
                                                                     const Json::Object& furtherHeaderMembers = {});

    [[nodiscard]] static Result<Jwe, JoseError> parse(const QByteArray& compact);

    /// Checks the tag, in constant time, before anything is deciphered. A payload that "zip" "DEF" compresses is
    /// inflated, no further than past `mostPayloadBytes`; any other "zip" is refused.
    [[nodiscard]] Result<QByteArray, JoseError> decryptDirect(const QByteArray& key,
                                                              qsizetype mostPayloadBytes = defaultUnpackedLimit) const;

private:
    explicit Jwe(CompactMessage message);

    CompactMessage m_message;
};

} // namespace parvelo::crypto
