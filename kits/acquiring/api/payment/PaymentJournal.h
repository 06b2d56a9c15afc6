#pragma once

#include "platform/core/Error.h"
#include "platform/core/Result.h"
#include "platform/core/time/Seconds.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace parvelo::acquiring {

/// How long a paying request (Charge or FinishAuthorize) may still reach the acquirer, which then acts on it, after it
/// went: its deadline, which the transport counts from a little later (once the request is signed and on its way),
/// and the slack of the last bytes written before that deadline, which arrive after it. The one figure of it: the
/// polling of a payment whose paying answer was lost and the note that outlives the process both read it. The issuer's
/// result of a bank page that the customer closed is given as long, and the records take a deadline further ahead than
/// the longest window that the settings allow for a wrong clock's.
[[nodiscard]] constexpr Seconds payingWindow(Seconds requestTimeout)
{
    /// Covers the signing before the transport's clock starts, and the bytes still on their way at its deadline.
    constexpr Seconds slack{5};
    return requestTimeout + slack;
}

/// How long a 3-D Secure challenge may wait for the card holder, from the moment the acquirer opened it: the time-out
/// that the challenge screens are given, within which the issuer's result may come by the page or by the issuer's own
/// way (a confirmation in the bank's app). The acquirer ends a challenge that nobody completed by then.
inline constexpr Seconds challengeTimeout{300};

/// How long after the acquirer opened a challenge its result may still reach the acquirer: the challenge's own life,
/// and the paying window of the request that carries the result.
[[nodiscard]] constexpr Seconds challengeLife(Seconds requestTimeout)
{
    return challengeTimeout + payingWindow(requestTimeout);
}

/// Where a payment's process writes what must outlive it, for a later process to read before it pays the same order
/// again. The process calls it directly, on the main queue. A note that it refuses stops the payment before anything
/// more is sent: the process then fails with `PaymentNotNotedError`.
class PaymentJournal {
public:
    /// Whether a note that the payment needs to go on was taken; called once, on the main queue, at once or later.
    using Noted = std::function<void(const Result<void>&)>;

    virtual ~PaymentJournal() = default;

    /// The acquirer has opened the payment; nothing that could pay it has been sent yet, nor is until `noted`, which
    /// may wait off the main queue for what keeps the journal.
    virtual void notePaymentOpened(const QString& paymentId, Noted noted) = 0;
    /// A paying request for the payment is about to go once `noted` has been told so, and may reach the acquirer until
    /// `window` from the moment the note is taken.
    virtual void notePayingRequest(const QString& paymentId, Seconds window, Noted noted) = 0;
    /// The acquirer's refusal or success has been read, or the request never left: it no longer travels. Not noted
    /// for an answer that was lost or may have come after the acquirer acted. A note that is not taken leaves the
    /// request's window standing, which errs on the safe side.
    virtual void notePayingAnswerRead(const QString& paymentId) = 0;
    /// The acquirer has opened the payment's challenge, whose result may reach it until `life` from now, whatever
    /// becomes of the page that shows it (closed, not loaded, its window or process gone). Noted before the page is
    /// shown; a note that is not taken leaves the paying request's window standing, which errs on the safe side.
    virtual void noteChallengeBegan(const QString& paymentId, Seconds life) = 0;
};

/// A payment's journal as the kit holds it. The payment's owner alone keeps the journal, and with it what the journal
/// guards (the order's lock) until it has heard the payment's end; the kit only refers to it, wherever it keeps a
/// payment (its process, a retry offered to the customer, a page that a browser keeps). None notes nothing. A journal
/// that its owner has let go refuses every note (`journalGone`): nothing that could pay is sent once the owner has
/// gone.
using PaymentJournalRef = std::optional<std::weak_ptr<PaymentJournal>>;

/// The journal's owner has let it go, and so takes no note.
[[nodiscard]] Error journalGone();

/// The journal did not take a note of the payment, so nothing more was sent for it.
struct PaymentNotNotedError {
    QString paymentId;
    /// What refused the note.
    Error cause;

    [[nodiscard]] ErrorInfo errorInfo() const;
};

} // namespace parvelo::acquiring
