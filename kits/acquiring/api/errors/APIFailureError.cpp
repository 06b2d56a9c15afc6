/*
 * Reads a refusal from the answer and words it for display. Only the error code has to be there,
 * so that a sparse refusal can still be reported.
 */
#include "kits/acquiring/api/errors/APIFailureError.h"

#include "kits/acquiring/api/decoding/AnswerMembers.h"
#include "kits/acquiring/api/errors/KorvoCoreLocalizable.h"
#include "kits/acquiring/api/request/APIParameterKey.h"

#include <QStringList>

namespace parvelo::acquiring {

APIFailureError APIFailureError::fromJson(JsonReader& reader)
{
    return {
        .errorCode = readErrorCodeOrZero(reader),
        .errorMessage = reader.optional<QString>(APIParameterKey::message),
        .errorDetails = reader.optional<QString>(APIParameterKey::details),
        .terminalKey = reader.optional<QString>(APIParameterKey::terminalKey),
        .status = reader.optional<QString>(APIParameterKey::status),
        .orderId = reader.optional<QString>(APIParameterKey::orderId),
        .paymentId = reader.optional<QString>(APIParameterKey::paymentId),
        .amount = reader.optional<std::int64_t>(APIParameterKey::amount),
    };
}

QString APIFailureError::errorDescription() const
{
    QStringList explanations;
    // The order puts the message before the details: "Declined" and "No funds" give the title, a
    // colon and "Declined - No funds". If one is absent, no dash is left over.
    for (const auto& text : {errorMessage, errorDetails}) {
        if (text) {
            explanations.append(*text);
        }
    }
    const QString title = KorvoCoreLocalizable::failureError();
    return explanations.isEmpty() ? title : title + ": " + explanations.join(" - ");
}

ErrorInfo APIFailureError::errorInfo() const
{
    // The narrowed code may differ from the one stored in the record.
    return {
        .domain = "APIFailureError", .code = narrowErrorCode(errorCode), .localizedDescription = errorDescription()};
}

} // namespace parvelo::acquiring
