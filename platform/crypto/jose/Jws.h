#pragma once

#include "platform/crypto/jose/CompactMessage.h"

#include <optional>

namespace parvelo::crypto {

/// A signed message in compact form (RFC 7515). Its payload is handed out only against a good signature.
class Jws {
public:
    enum class Algorithm { PS256, ES256 };

    [[nodiscard]] static Result<Jws, JoseError> parse(const QByteArray& compact);

    /// Not to be trusted before `verifiedPayload` has succeeded.
    [[nodiscard]] const Json& header() const { return m_message.header; }
    /// None if the header names any other algorithm, or none.
    [[nodiscard]] std::optional<Algorithm> algorithm() const;

    /// The key is a DER `SubjectPublicKeyInfo`.
    [[nodiscard]] Result<QByteArray, JoseError> verifiedPayload(const QByteArray& publicKey) const;

private:
    explicit Jws(CompactMessage message);

    CompactMessage m_message;
};

} // namespace parvelo::crypto
