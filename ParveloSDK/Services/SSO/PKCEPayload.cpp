#include "ParveloSDK/Services/SSO/PKCEPayload.h"

#include "platform/core/encoding/Base64.h"
#include "platform/crypto/Digest.h"
#include "platform/crypto/Random.h"

namespace parvelo {

namespace {

constexpr int verifierEntropyBytes = 32;

} // namespace

std::optional<PKCEPayload> PKCEPayload::make()
{
    const auto entropy = crypto::randomBytes(verifierEntropyBytes);
    if (!entropy) {
        return std::nullopt;
    }
    const QString verifier = encodeBase64Url(*entropy);
    return PKCEPayload{.codeVerifier = verifier, .codeChallenge = codeChallengeFor(verifier.toLatin1())};
}

QString PKCEPayload::codeChallengeFor(const QByteArray& verifier)
{
    return encodeBase64Url(crypto::sha256(verifier));
}

} // namespace parvelo
