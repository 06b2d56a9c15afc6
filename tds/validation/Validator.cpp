/*
 * Turns a decoded response into at most one error. The stages run in a fixed order and the first
 * to fail returns at once, so a later stage can build on the earlier ones: transaction ids, for
 * example, are compared only once they are known to be filled. Within the stages for missing and
 * erroneous elements, all findings are gathered into one error.
 */
#include "tds/validation/Validator.h"

#include "tds/validation/ErroneousElements.h"
#include "tds/validation/MissingElements.h"

namespace parvelo::tds {

namespace {

bool hasOwnTransactionIds(const ValidationContainer& container)
{
    const ChallengeParameters& parameters = container.challengeParameters;
    // One differing id is enough to refuse the response, and the error does not say which.
    return toOptional(parameters.get3DSServerTransactionId()) == container.cRes.threeDSServerTransID
           && toOptional(parameters.getAcsTransactionId()) == container.cRes.acsTransID
           && container.sdkTransID == container.cRes.sdkTransID;
}

/// The SDK knows no extension, so it can accept no critical one.
QStringList criticalExtensionIds(const CRes& cRes)
{
    QStringList ids;
    for (const auto& extension : cRes.messageExtension.value_or(std::vector<MessageExtensionAttribute>())) {
        // Extensions not marked critical are passed over here.
        if (extension.criticalityIndicator) {
            ids.append(extension.id);
        }
    }
    return ids;
}

} // namespace

std::optional<TdsError> Validator::validate(const ValidationContainer& container)
{
    // A counter written otherwise is no counter, and is refused with the other elements of a wrong format.
    if (const auto counter = container.cRes.counter(); counter && *counter != container.sdkCounter) {
        // With sdkCounter 3 and a response counter of 2 this is the error, even if elements are
        // missing too.
        return TdsError{TdsError::decryptionFailure, "acsCounterAtoS do not match with sdkCounterStoA.",
                        "acsCounterAtoS"};
    }
    if (const QStringList missing = missingElements(container); !missing.isEmpty()) {
        // An entry may itself hold commas, so "acsUiType" and "acsUiType,transStatus" join into
        // one flat list.
        return TdsError::fromCode(TdsError::requiredElementMissing, missing.join(u','));
    }
    if (const QStringList erroneous = erroneousElements(container); !erroneous.isEmpty()) {
        return TdsError::fromCode(TdsError::invalidFormat, erroneous.join(u','));
    }
    if (!hasOwnTransactionIds(container)) {
        return TdsError::fromCode(TdsError::transactionIdNotRecognised);
    }
    if (const QStringList critical = criticalExtensionIds(container.cRes); !critical.isEmpty()) {
        return TdsError::fromCode(TdsError::criticalExtensionNotRecognised, critical.join(u','));
    }
    return std::nullopt;
}

} // namespace parvelo::tds
