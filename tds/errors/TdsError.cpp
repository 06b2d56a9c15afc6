/*
 * Pairs protocol error codes with their standard description and details. The one-argument form
 * picks the texts by code. The two-argument form starts from that result and swaps in the caller's
 * details, so code and description follow the same table in both.
 */
#include "tds/errors/TdsError.h"

namespace parvelo::tds {

TdsError TdsError::fromCode(std::int64_t code)
{
    switch (code) {
    case messageNotRecognised: return {code, "Message not recognised", "Invalid Message Type"};
    case requiredElementMissing:
        return {code, "A message element required as defined in Table A.1 is missing from the message.",
                "List of missing fields."};
    case criticalExtensionNotRecognised:
        return {code, "Critical message extension not recognised.",
                "List of ids of not recognised message extensions."};
    case invalidFormat:
        return {code, "Data element not in the required format or value is invalid as defined in Table A.1",
                "List of erroneous fields."};
    case duplicateElement:
        return {code, "Valid data element presents more than once in the message.", "List of erroneous fields."};
    case transactionIdNotRecognised:
        return {code, "Transaction ID received is not valid for the receiving component.",
                "The Transaction ID received was invalid."};
    case decryptionFailure:
        return {code, "Data could not be decrypted by the receiving system due to technical or other reason.",
                "Data could not decrypt."};
    case transactionTimedOut:
        return {code, "Transaction timed-out.",
                "Timeout expiry reached for the transaction as defined in Section 5.5."};
    // The unlisted code is replaced and survives only in the details: 999 gives code 404 with
    // "Unknown code 999".
    default: return {permanentSystemFailure, "Permanent system failure.", "Unknown code " + QString::number(code)};
    }
}

TdsError TdsError::fromCode(std::int64_t code, QString details)
{
    TdsError error = fromCode(code);
    // Even an empty string displaces the standard details, and for an unlisted code the number is
    // lost with them.
    error.details = std::move(details);
    return error;
}

} // namespace parvelo::tds
