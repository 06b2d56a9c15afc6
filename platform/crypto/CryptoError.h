#pragma once

namespace parvelo::crypto {

enum class CryptoError {
    randomSourceFailed = 1,
    messageTooLong,
    encryptionFailed,
};

} // namespace parvelo::crypto
