/*
 * Accepts a server whose chain leads to one of the providers' roots. validate collects the root
 * texts anew at each call, evaluates the trust with only these as anchors, and then compares the
 * path's last certificate with the texts.
 */
#include "kits/pinning/trust/SecTrustListValidator.h"

#include <algorithm>
#include <utility>

namespace parvelo::pinning {

namespace {

QString withoutWhiteSpace(QString text)
{
    text.removeIf([](QChar character) { return character.isSpace(); });
    return text;
}

} // namespace

SecTrustListValidator::SecTrustListValidator(std::shared_ptr<ICertificateEncoder> certificateEncoder,
                                             Providers certificateProviders)
    : m_certificateEncoder(std::move(certificateEncoder))
    , m_certificateProviders(std::move(certificateProviders))
{
}

bool SecTrustListValidator::validate(const crypto::Trust& trust) const
{
    const QStringList roots = rootTexts();
    const auto anchors = crypto::Certificate::allFromPem(roots.join('\n').toUtf8());
    const auto path = trust.evaluate(crypto::TrustAnchors::only(anchors));
    if (!path) {
        return false;
    }
    // Line breaks may differ between the encoder and a provider, so both sides are compared
    // without white space. A provider's text has to hold one certificate and nothing else to
    // match. Without any root text any_of is false and the chain is refused.
    const QString anchor = withoutWhiteSpace(m_certificateEncoder->encode(path->back().der()));
    return std::ranges::any_of(roots, [&](const QString& root) { return withoutWhiteSpace(root) == anchor; });
}

QStringList SecTrustListValidator::rootTexts() const
{
    QStringList texts;
    for (const auto& provider : m_certificateProviders) {
        if (const auto pem = provider->rootCertificate()) {
            texts.append(*pem);
        }
    }
    return texts;
}

} // namespace parvelo::pinning
