/*
 * Sorts the answers of the older calls into refusals, unreadable bodies and accepted ones. The
 * common head is read first and alone, so that a refusal keeps the API's own words even if it
 * lacks what the full answer needs. Only an accepted body is read again as the requested type.
 */
#include "kits/acquiring/api/decoding/DeprecatedDecoder.h"

#include "kits/acquiring/api/decoding/AcquiringResponse.h"
#include "kits/acquiring/api/decoding/AnswerMembers.h"
#include "kits/acquiring/api/errors/KorvoCoreLocalizable.h"
#include "platform/core/Error.h"

#include <QByteArray>
#include <QString>

namespace parvelo::acquiring {

namespace {

Error refusal(const AcquiringResponse& head)
{
    QString text = head.errorMessage.value_or(KorvoCoreLocalizable::responseErrorStatusFalse());
    // Message "Declined" with details "No funds" gives the domain "Declined No funds".
    if (head.errorDetails && !head.errorDetails->isEmpty()) {
        text += u' ' + *head.errorDetails;
    }
    return Error(ErrorInfo{.domain = text, .code = narrowErrorCode(head.errorCode), .userInfo = head.jsonObject()});
}

} // namespace

Result<Json> DeprecatedDecoder::acceptedBody(const net::HttpResponse& response)
{
    // A missing or malformed body becomes an empty document, whose head then cannot be read.
    const Json json = Json::parse(response.body.value_or(QByteArray())).value_or(Json());
    const auto head = decodeJson<AcquiringResponse>(json);
    if (!head) {
        return std::unexpected(HTTPResponseError{response});
    }
    // Both signs must agree: "Success" true with code 7 is still a refusal.
    if (!head->success || head->errorCode != 0) {
        return std::unexpected(refusal(*head));
    }
    return json;
}

} // namespace parvelo::acquiring
