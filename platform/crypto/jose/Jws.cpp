/*
 * Reads three-part signed messages and gives out the payload once the signature fits. The header
 * names the algorithm, which decides how the caller's key is read and which check runs over the
 * header and payload as they arrived.
 */
#include "platform/crypto/jose/Jws.h"

#include "platform/crypto/RsaPublicKey.h"
#include "platform/crypto/jose/EcPublicKey.h"

#include <utility>

namespace parvelo::crypto {

namespace {

// In the order of the compact form; segmentCount, here 3, must stay last.
enum Segment { headerSegment, payloadSegment, signatureSegment, segmentCount };

// An error means that the key could not be read, false that the signature does not fit it. Callers
// must look at both.
Result<bool, JoseError> verify(Jws::Algorithm algorithm, const QByteArray& publicKey, const QByteArray& input,
                               const QByteArray& signature)
{
    if (algorithm == Jws::Algorithm::ES256)
        return mapValue(EcPublicKey::fromDer(publicKey),
                        [&](const EcPublicKey& key) { return key.verifyP256Sha256(input, signature); });

    const auto key = RsaPublicKey::fromDer(publicKey);
    if (!key)
        return std::unexpected(JoseError::invalidKey);
    return key->verifyPssSha256(input, signature);
}

} // namespace

Result<Jws, JoseError> Jws::parse(const QByteArray& compact)
{
    return mapValue(CompactMessage::parse(compact, segmentCount),
                    [](CompactMessage message) { return Jws(std::move(message)); });
}

Jws::Jws(CompactMessage message)
    : m_message(std::move(message))
{
}

std::optional<Jws::Algorithm> Jws::algorithm() const
{
    // The names compare with case, so "es256" is none of the two.
    const auto name = header()["alg"].asString();
    if (name == "PS256")
        return Algorithm::PS256;
    if (name == "ES256")
        return Algorithm::ES256;
    return std::nullopt;
}

Result<QByteArray, JoseError> Jws::verifiedPayload(const QByteArray& publicKey) const
{
    const auto named = algorithm();
    if (!named)
        return std::unexpected(JoseError::algorithmMismatch);

    // The first two parts, still encoded and joined by a dot, are what was signed. The decoded
    // parts would not give the same bytes.
    const QByteArray input = m_message.encodedSegments.first(signatureSegment).join('.');
    const auto isValid = verify(*named, publicKey, input, m_message.segments[signatureSegment]);
    if (!isValid)
        return std::unexpected(isValid.error());
    if (!*isValid)
        return std::unexpected(JoseError::signatureInvalid);
    return m_message.segments[payloadSegment];
}

} // namespace parvelo::crypto
