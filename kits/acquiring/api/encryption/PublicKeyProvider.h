#pragma once

#include "kits/acquiring/api/errors/AcquiringSdkError.h"
#include "platform/core/Result.h"
#include "platform/crypto/RsaPublicKey.h"

#include <QString>

namespace parvelo::acquiring {

/// The key with which a terminal's card data is encrypted.
struct PublicKeyProvider {
    crypto::RsaPublicKey publicKey;

    /// From the configured text.
    [[nodiscard]] static Result<PublicKeyProvider, AcquiringSdkError> make(const QString& text);
};

} // namespace parvelo::acquiring
