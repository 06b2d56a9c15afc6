#pragma once

#include <QString>
#include <optional>

namespace parvelo {

/// The payment that a purchase is left waiting for, should it end `pending`. What tells the customer of such a
/// payment notes it here rather than in the console: a retry in the same purchase may still pay the order. The
/// console names the payment once the purchase has ended `pending`, or as the purchase goes with its coordinator
/// before it has ended, when the note goes.
class PendingPaymentNote {
public:
    PendingPaymentNote() = default;
    PendingPaymentNote(const PendingPaymentNote&) = delete;
    PendingPaymentNote& operator=(const PendingPaymentNote&) = delete;
    /// Writes what was noted and never taken: the purchase went before it ended.
    ~PendingPaymentNote();

    /// Replaces what was noted before: the latest note tells of the payment that the purchase is left with. Once the
    /// purchase has ended, it is written at once.
    void note(const std::optional<QString>& paymentId, const QString& reason);
    /// Writes the line at once, in place of what was noted: the purchase goes with its coordinator while this payment
    /// is in flight. The note writes nothing after that.
    void write(const std::optional<QString>& paymentId, const QString& reason);
    /// The console line of what was noted last, if anything, as the purchase ends; the note writes nothing after that.
    [[nodiscard]] std::optional<QString> take();
    /// What has been noted last and not yet taken.
    [[nodiscard]] const std::optional<QString>& line() const { return m_line; }

private:
    std::optional<QString> m_line;
    bool m_isTaken = false;
};

} // namespace parvelo
