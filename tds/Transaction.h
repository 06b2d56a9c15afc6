#pragma once

#include "platform/core/Result.h"
#include "tds/AuthenticationRequestParameters.h"
#include "tds/challenge/ChallengeParameters.h"
#include "tds/challenge/ChallengeStatusReceiver.h"
#include "tds/progress/ProgressDialog.h"

#include <QByteArray>
#include <cstdint>
#include <memory>

namespace parvelo::tds {

/// One app-based authentication: the data for the authentication request and, if the issuer wants one, the challenge.
///
/// It is confined to the main thread, which it never blocks. A running challenge keeps it alive, so the host may let
/// go of it after `doChallenge`.
class Transaction {
public:
    virtual ~Transaction() = default;

    [[nodiscard]] virtual Result<AuthenticationRequestParameters> getAuthenticationRequestParameters() = 0;

    /// Returns at once; the receiver is held until it has been told the end. `timeout` is in minutes. A transaction
    /// serves one challenge: a further call only gives its receiver a runtime error.
    virtual void doChallenge(ChallengeParameters challengeParameters, std::shared_ptr<ChallengeStatusReceiver> receiver,
                             std::int64_t timeout) = 0;

    /// An indicator for the host's wait for its own server. Keep it while it runs: it goes when it is destroyed.
    [[nodiscard]] virtual std::shared_ptr<ProgressDialog> getProgressView() = 0;

    /// Shows the screen of a response's JSON without any ACS, to try out a customization. Does nothing if the JSON
    /// is no response, or once the transaction has been used.
    virtual void nibPresentRoot(const QByteArray& cResData) = 0;

    /// Part of the standard interface; a challenge cleans up by itself when it ends.
    void close() {}
};

} // namespace parvelo::tds
