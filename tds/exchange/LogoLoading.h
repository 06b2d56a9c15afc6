#pragma once

#include "platform/core/Result.h"
#include "tds/challenge/ChallengeLogos.h"
#include "tds/exchange/HttpClient.h"
#include "tds/messages/CRes.h"

#include <memory>

namespace parvelo::tds {

/// Downloads the two logos of a response. One that cannot be had is left out; only an address that is no URL at all
/// is a failure.
void loadLogos(const CRes& cRes, const std::shared_ptr<HttpClient>& client, Completion<ChallengeLogos> completion);

} // namespace parvelo::tds
