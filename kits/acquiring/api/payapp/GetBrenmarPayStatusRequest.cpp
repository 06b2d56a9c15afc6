/*
 * Asks for a terminal's pay app status; the key is free text, so it is percent-encoded before
 * joining the path.
 */
#include "kits/acquiring/api/payapp/GetBrenmarPayStatusRequest.h"

#include "platform/core/Url.h"

namespace parvelo::acquiring {

GetBrenmarPayStatusRequest::GetBrenmarPayStatusRequest(const QString& terminalKey, const QUrl& baseURL)
    : AcquiringRequest(baseURL, "v2/BrenmarPay/terminals/" + percentEncoded(terminalKey) + "/status")
{
}

} // namespace parvelo::acquiring
