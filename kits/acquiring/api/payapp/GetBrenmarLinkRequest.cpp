/*
 * Builds the request for a payment's link from its id and the pay app's version, both placed in
 * the path.
 */
#include "kits/acquiring/api/payapp/GetBrenmarLinkRequest.h"

#include "platform/core/WireName.h"

#include <QString>

namespace parvelo::acquiring {

namespace {

QString linkPath(std::int64_t paymentId, BrenmarPayVersion version)
{
    // Payment 42 with `version2` gives "v2/BrenmarPay/transactions/42/versions/2.0/link".
    return QStringLiteral("v2/BrenmarPay/transactions/%1/versions/%2/link")
        .arg(QString::number(paymentId), wireName(version));
}

} // namespace

GetBrenmarLinkRequest::GetBrenmarLinkRequest(std::int64_t paymentId, BrenmarPayVersion version, const QUrl& baseURL)
    : AcquiringRequest(baseURL, linkPath(paymentId, version))
{
}

} // namespace parvelo::acquiring
