/*
 * Gives update requests an order, for use as map keys, and a text form for error messages.
 */
#include "tds-wrapper/CertificateUpdatingRequest.h"

#include "platform/core/Url.h"
#include "platform/core/time/Dates.h"
#include "tds-wrapper/certificates/Certificate.h"

#include <tuple>

namespace parvelo::tds_wrapper {

bool CertificateUpdatingRequest::operator<(const CertificateUpdatingRequest& other) const
{
    const auto fields = [](const CertificateUpdatingRequest& request) {
        // Compares field by field from the left. The fields are those that equality compares, so
        // requests that differ in the address alone stay separate keys.
        return std::tie(request.certificateType, request.directoryServerID, request.algorithm, request.notAfterDate,
                        request.sha256Fingerprint, request.url);
    };
    return fields(*this) < fields(other);
}

QString CertificateUpdatingRequest::description() const
{
    // One call fills in all the values, so a "%20" inside the address is not taken for a
    // placeholder.
    return QString("CertificateUpdatingRequest(certificateType: %1, directoryServerID: %2, algorithm: %3, "
                   "notAfterDate: %4, sha256Fingerprint: %5, url: %6)")
        .arg(wireName(certificateType), directoryServerID, wireName(algorithm), formatIso8601(notAfterDate),
             sha256Fingerprint, absoluteString(url));
}

} // namespace parvelo::tds_wrapper
