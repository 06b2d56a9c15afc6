#include "tds/keys/AcsSignedContent.h"

#include "platform/core/Url.h"
#include "platform/core/encoding/Base64.h"
#include "platform/core/json/JsonReader.h"
#include "platform/crypto/Trust.h"
#include "platform/crypto/jose/Jws.h"
#include "tds/errors/SdkError.h"

namespace parvelo::tds {

namespace {

constexpr auto untrustedChainMessage = "SecTrust cert chain validation fail.";
/// A directory's signer stands one or two authorities below its root. A longer list is refused before any of it is
/// decoded, since decoding and searching it costs more than a challenge can wait; so is a text that could not be
/// short enough to hold a list of these, before it is parsed.
constexpr qsizetype mostX5cCertificates = 10;
constexpr qsizetype mostSignedContentBytes = 256 * 1024;

struct Payload {
    Json acsEphemPubKey;
    Json sdkEphemPubKey;
    QString acsURL;

    static Payload fromJson(JsonReader& reader)
    {
        return {
            .acsEphemPubKey = reader.required<Json::Object>("acsEphemPubKey"),
            .sdkEphemPubKey = reader.required<Json::Object>("sdkEphemPubKey"),
            .acsURL = reader.required<QString>("acsURL"),
        };
    }
};

Result<crypto::CertificateChain> certificatesFromX5c(const QStringList& x5c)
{
    if (x5c.isEmpty()) {
        return invalidInput("No certificates found in JWS header.");
    }
    if (x5c.size() > mostX5cCertificates) {
        return invalidInput(untrustedChainMessage);
    }
    crypto::CertificateChain chain;
    for (const QString& entry : x5c) {
        const auto der = decodeBase64(entry);
        if (!der) {
            return invalidInput("Can not decode base64 cert " + entry);
        }
        const auto certificate = crypto::Certificate::fromDer(*der);
        if (!certificate) {
            return invalidInput("Can not create cert from data for certString " + entry);
        }
        chain.push_back(*certificate);
    }
    return chain;
}

/// Gives the signer's public key.
Result<QByteArray> validateCertificateChain(const QStringList& x5c,
                                            const std::function<Result<crypto::Certificate>()>& loadRoot)
{
    const auto chain = certificatesFromX5c(x5c);
    if (!chain) {
        return std::unexpected(chain.error());
    }
    const auto root = loadRoot();
    if (!root) {
        return std::unexpected(root.error());
    }
    if (!crypto::Trust::forSigner(*chain).evaluate(crypto::TrustAnchors::only({*root}))) {
        return invalidInput(untrustedChainMessage);
    }
    return chain->front().subjectPublicKeyInfo();
}

Result<AcsSignedContent> decodePayload(const QByteArray& text)
{
    const auto json = Json::parse(text);
    if (!json) {
        return std::unexpected(json.error());
    }
    // As in a header: readers differ on which of two members of one name counts, so that another reader of what the
    // ACS signed could take the other.
    if (!JsonReader(*json).repeatedMembers().isEmpty()) {
        return invalidAcsSignedContent();
    }
    const auto payload = decodeJson<Payload>(*json);
    if (!payload) {
        return std::unexpected(payload.error());
    }
    // Every challenge message and the customer's answers go there.
    if (const auto acsUrl = parseUrl(payload->acsURL); !acsUrl || !isSecureWebUrl(*acsUrl)) {
        return invalidAcsSignedContent();
    }
    const auto acsKey = crypto::EcPublicKey::fromJwk(payload->acsEphemPubKey);
    if (!acsKey) {
        return std::unexpected(acsKey.error());
    }
    const auto sdkKey = crypto::EcPublicKey::fromJwk(payload->sdkEphemPubKey);
    if (!sdkKey) {
        return std::unexpected(sdkKey.error());
    }
    return AcsSignedContent{*acsKey, *sdkKey, payload->acsURL};
}

} // namespace

std::unexpected<Error> invalidAcsSignedContent()
{
    return invalidAcsResponse("AcsSignedContent JWS is not valid.");
}

Result<AcsSignedContent> AcsSignedContent::verify(const QString& compactJws,
                                                  const std::function<Result<crypto::Certificate>()>& loadRoot)
{
    if (compactJws.size() > mostSignedContentBytes) {
        return invalidAcsSignedContent();
    }
    const auto jws = crypto::Jws::parse(compactJws.toUtf8());
    if (!jws) {
        return std::unexpected(jws.error());
    }
    const auto x5c = decodeJson<QStringList>(jws->header()["x5c"]);
    if (!x5c) {
        return invalidAcsSignedContent();
    }
    const auto signerKey = validateCertificateChain(*x5c, loadRoot);
    if (!signerKey) {
        return std::unexpected(signerKey.error());
    }
    if (!jws->algorithm()) {
        return invalidAcsSignedContent();
    }
    const auto payload = jws->verifiedPayload(*signerKey);
    if (!payload) {
        return std::unexpected(payload.error());
    }
    return decodePayload(*payload);
}

} // namespace parvelo::tds
