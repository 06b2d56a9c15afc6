/*
 * Turns the optional values of a challenge into results, so that a missing one reaches the caller
 * as an invalid input error naming the value.
 */
#include "tds/challenge/ChallengeParameters.h"

#include "tds/errors/SdkError.h"

namespace parvelo::tds {

namespace {

// Only an unset value fails. A string that was set but has no characters passes, although the
// message says "is empty".
Result<QString> required(const std::optional<QString>& value, const QString& name)
{
    if (!value) {
        return invalidInput(name + " is empty.");
    }
    return *value;
}

} // namespace

Result<QString> ChallengeParameters::get3DSServerTransactionId() const
{
    return required(m_tdsServerTransactionId, "tdssTransId");
}

Result<QString> ChallengeParameters::getAcsTransactionId() const
{
    return required(m_acsTransactionId, "acsTransactionId");
}

Result<QString> ChallengeParameters::getAcsRefNumber() const
{
    return required(m_acsRefNumber, "acsRefNumber");
}

Result<QString> ChallengeParameters::getAcsSignedContent() const
{
    return required(m_acsSignedContent, "acsSignedContent");
}

Result<QString> ChallengeParameters::getTreeDSRequestorAppURL() const
{
    return required(m_tdsRequestorAppURL, "tdsRequestorAppURL");
}

} // namespace parvelo::tds
