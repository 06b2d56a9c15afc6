/*
 * Turns a configuration fault into a text and a numeric code.
 */
#include "kits/acquiring/api/errors/AcquiringSdkError.h"

namespace parvelo::acquiring {

QString AcquiringSdkError::description() const
{
    // Each kind returns from its own case, and a value outside the enumeration would be undefined
    // behaviour, so a new kind needs a case here.
    switch (kind) {
    case Kind::publicKey: return QStringLiteral("credential.publicKey: The text is not an RSA public key in Base64.");
    case Kind::url:
        return QStringLiteral(
            "serverEnvironment: The acquiring host or the configuration host gives no https address.");
    case Kind::trustedRootCertificate:
        return QStringLiteral("trustedRootCertificates[%1]: The text is not a certificate in PEM.")
            .arg(certificateIndex);
    }
    std::unreachable();
}

ErrorInfo AcquiringSdkError::errorInfo() const
{
    // The code is the position in `Kind`: publicKey 0, url 1, trustedRootCertificate 2. Reordering
    // them changes the reported codes.
    return {.domain = "AcquiringSdkError", .code = std::to_underlying(kind), .localizedDescription = description()};
}

} // namespace parvelo::acquiring
