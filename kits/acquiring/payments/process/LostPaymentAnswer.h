#pragma once

#include "platform/core/Error.h"
#include "platform/core/time/Seconds.h"

#include <QString>

namespace parvelo::acquiring {

/// A request that could pay was sent, and its answer was lost: the acquirer may have acted on it, or not yet.
struct LostPaymentAnswer {
    QString paymentId;
    /// How the answer was lost.
    Error cause;
    /// Until when, on the clock's uptime, the request may still reach the acquirer: its paying window from the moment
    /// it went, as the journal noted it.
    Seconds mayArriveUntil;
    /// How long the issuer's result may reach the acquirer once it has opened a challenge for the request, which the
    /// lost answer would have carried.
    Seconds challengeLife{};
};

/// Whether a failed request may have reached the acquirer, which may then have acted on it: the connection was lost,
/// the answer was cut, unreadable or late, or the server failed. Neither a refusal that the acquirer answered (in its
/// envelope, or by a status of the 4xx class) nor a request that never left is.
[[nodiscard]] bool mayHaveReachedTheAcquirer(const Error& failure);

/// The answer of a request that could pay was lost, and the acquirer had still not acted on it once the request's
/// window had passed: the payment has taken no money so far, but is not final. The request may still be acted on
/// late; a retry finishes the same payment by its id, and the acquirer acts on only one of the two.
struct UnansweredPaymentError {
    Error cause;

    [[nodiscard]] ErrorInfo errorInfo() const;
};

/// The page of the payment's challenge went before its result was sent (closed by the customer, not loaded, or never
/// shown, as when the answer that carried it was lost), and the acquirer still has the payment in the challenge: the
/// issuer's result may still reach it, by a page that had sent it or by the issuer's own way, for as long as the
/// challenge lives. Nothing new may pay the order until the acquirer has answered or that life has passed, which the
/// journal noted as the challenge began.
struct ChallengeWithTheBankError {
    QString paymentId;
    /// How the page went, as the console tells it.
    QString how;

    [[nodiscard]] ErrorInfo errorInfo() const;
};

/// The acquirer ended the payment's challenge at its time-out, without the money: its result did not come in time,
/// whatever became of the page afterwards (closed, or answered too late). Nothing was wrong with the card, and the
/// order may be paid anew.
struct ChallengeTimedOutError {
    QString paymentId;
    /// What the acquirer said of the payment once the challenge's time had passed: its state, or its refusal of the
    /// result that came too late.
    Error cause;

    [[nodiscard]] ErrorInfo errorInfo() const;
};

} // namespace parvelo::acquiring
