#include "ParveloSDK/Services/Acquiring/AcquiringFacadeError.h"

#include "ParveloSDK/Telemetry/SDKLogTag.h"

namespace parvelo {

WireNames<AcquiringFacadeErrorCode> wireNames(AcquiringFacadeErrorCode)
{
    using enum AcquiringFacadeErrorCode;
    return {
        {paymentControllerFailed, "paymentControllerFailed"},
        // The logs know this name with a Cyrillic letter in it.
        {unsuccessfulPaymentControllerStatus, "unsuccessfulPayment\u0421ontrollerStatus"},
        {noMoney, "noMoney"},
        {bankPageNotLoaded, "bankPageNotLoaded"},
        {notAuthenticated, "notAuthenticated"},
        {challengeTimedOut, "challengeTimedOut"},
    };
}

QString AcquiringFacadeError::logTag() const
{
    return SDKLogTag::eacq;
}

std::optional<QString> AcquiringFacadeError::unredactedLogMessage() const
{
    const acquiring::APIError* refusal = apiError();
    if (!refusal) {
        return std::nullopt;
    }
    return refusal->errorInfo().localizedDescription;
}

Json::Object AcquiringFacadeError::unredactedLogParameters() const
{
    const acquiring::APIError* refusal = apiError();
    if (!refusal || !refusal->failureError) {
        return {};
    }
    const acquiring::APIFailureError& failure = *refusal->failureError;
    // The code goes as text, unlike the status code that other errors log under the same key.
    return {
        {"errorCode", QString::number(failure.errorCode)},
        {"details", failure.errorDetails},
        {"status", failure.status},
        {"paymentId", failure.paymentId},
    };
}

} // namespace parvelo
