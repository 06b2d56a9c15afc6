#pragma once

#include "platform/crypto/Digest.h"

#include <QByteArray>

namespace parvelo::crypto {

/// What a derived key is bound to besides the shared secret.
struct ConcatKdfInfo {
    QByteArray algorithmID;
    QByteArray partyUInfo;
    QByteArray partyVInfo;
};

/// The Concat KDF of NIST SP 800-56A as RFC 7518, 4.6.2 uses it: SuppPubInfo is the key length, SuppPrivInfo is empty.
[[nodiscard]] QByteArray concatKdf(HashAlgorithm hash, const QByteArray& sharedSecret, int keyBits,
                                   const ConcatKdfInfo& info);

} // namespace parvelo::crypto
