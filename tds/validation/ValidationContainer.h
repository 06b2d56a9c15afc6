#pragma once

#include "tds/challenge/ChallengeParameters.h"
#include "tds/messages/CRes.h"

#include <QString>
#include <cstdint>

namespace parvelo::tds {

/// A response, and what the transaction expects of it.
struct ValidationContainer {
    CRes cRes;
    /// The number of the request that it answers.
    std::int64_t sdkCounter = 0;
    QString messageVersion;
    ChallengeParameters challengeParameters;
    QString sdkTransID;
    bool isFirstCRes = false;
};

} // namespace parvelo::tds
