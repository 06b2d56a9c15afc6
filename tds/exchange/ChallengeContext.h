#pragma once

#include "platform/core/Result.h"
#include "tds/Versions.h"
#include "tds/challenge/ChallengeParameters.h"
#include "tds/errors/TdsError.h"
#include "tds/messages/CReq.h"
#include "tds/messages/Erro.h"

#include <QString>
#include <cstdint>

namespace parvelo::tds {

/// What ties a message to its challenge: written into all that the SDK sends, and expected of all that it receives.
struct ChallengeContext {
    /// In lower case.
    QString sdkTransID;
    QString messageVersion = protocolVersion;
    ChallengeParameters challengeParameters{};
    /// The number of the first request: 0, where the protocol begins a challenge's count.
    std::int64_t firstCounter = 0;
    /// The number of the latest request.
    std::int64_t sdkToAcsCounter = firstCounter;

    /// Numbers the next request. False, and the number stays, once the last that three digits hold has been used.
    [[nodiscard]] bool advanceCounter();
    /// True until the first request's number has been followed by another.
    [[nodiscard]] bool isFirstRequest() const { return sdkToAcsCounter == firstCounter; }

    /// Fills in the required members of a request. Both fail if the parameters lack a transaction id, and a request
    /// also if its number does not fit in three digits.
    [[nodiscard]] Result<CReq> completeCReq(CReq cReq) const;
    [[nodiscard]] Result<Erro> makeErro(const TdsError& error) const;
};

} // namespace parvelo::tds
