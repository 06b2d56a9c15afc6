/*
 * Numbers the requests of a challenge and stamps outgoing messages with its identifiers. Requests
 * and error messages get their own members first and then share one helper for the ids and the
 * version, which fails if either transaction id is missing.
 */
#include "tds/exchange/ChallengeContext.h"

#include "tds/errors/SdkError.h"
#include "tds/messages/ChallengeCounter.h"

namespace parvelo::tds {

namespace {

constexpr auto sdkComponent = "C";

template <class Message>
Result<Message> addressed(Message message, const ChallengeContext& context)
{
    const auto serverTransID = context.challengeParameters.get3DSServerTransactionId();
    if (!serverTransID) {
        return std::unexpected(serverTransID.error());
    }
    const auto acsTransID = context.challengeParameters.getAcsTransactionId();
    if (!acsTransID) {
        return std::unexpected(acsTransID.error());
    }
    message.threeDSServerTransID = *serverTransID;
    message.acsTransID = *acsTransID;
    message.messageVersion = context.messageVersion;
    message.sdkTransID = context.sdkTransID;
    return message;
}

} // namespace

bool ChallengeContext::advanceCounter()
{
    // Compared before counting: 998 becomes 999 and gives true, while the next call gives false
    // and leaves 999.
    if (sdkToAcsCounter >= lastChallengeCounter) {
        return false;
    }
    ++sdkToAcsCounter;
    return true;
}

Result<CReq> ChallengeContext::completeCReq(CReq cReq) const
{
    // Checked again because the counter is a public member and can be set without advanceCounter.
    const auto counter = formatChallengeCounter(sdkToAcsCounter);
    if (!counter) {
        return invalidInput("sdkCounterStoA does not fit in three digits.");
    }
    cReq.messageType = "CReq";
    cReq.sdkCounterStoA = *counter;
    return addressed(std::move(cReq), *this);
}

Result<Erro> ChallengeContext::makeErro(const TdsError& error) const
{
    // The message at fault is always given as a CRes, so this suits only errors found in a
    // response.
    Erro erro{
        .errorCode = QString::number(error.code),
        .errorComponent = sdkComponent,
        .errorDescription = error.description,
        .errorDetail = error.details,
        .errorMessageType = "CRes",
        .messageType = "Erro",
    };
    return addressed(std::move(erro), *this);
}

} // namespace parvelo::tds
