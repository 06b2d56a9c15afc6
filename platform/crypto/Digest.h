#pragma once

#include <QByteArray>

namespace parvelo::crypto {

enum class HashAlgorithm { sha256, sha384, sha512 };

[[nodiscard]] QByteArray digest(HashAlgorithm algorithm, const QByteArray& data);
[[nodiscard]] QByteArray sha256(const QByteArray& data);
[[nodiscard]] QByteArray hmac(HashAlgorithm algorithm, const QByteArray& key, const QByteArray& data);

/// Compares authentication tags in a time that does not tell where they differ.
[[nodiscard]] bool constantTimeEquals(const QByteArray& left, const QByteArray& right);

} // namespace parvelo::crypto
