#pragma once

#include "platform/core/Result.h"
#include "platform/crypto/CryptoError.h"

#include <QByteArray>

namespace parvelo::crypto {

/// Bytes from the cryptographically secure generator, fit for keys and nonces.
[[nodiscard]] Result<QByteArray, CryptoError> randomBytes(int count);

} // namespace parvelo::crypto
