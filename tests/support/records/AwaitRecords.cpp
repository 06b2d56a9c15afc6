/*
 * Turns the callback calls of `PaymentRecords` into plain calls that return their answer. Each
 * function gives `awaited` a lambda that starts one operation with a callback; `awaited` keeps a
 * slot for the answer, runs the main loop until the callback has filled it, and moves the answer
 * out.
 */
#include "tests/support/records/AwaitRecords.h"

#include "tests/support/Failures.h"
#include "tests/support/Wait.h"

#include <utility>

namespace parvelo::test {

namespace {

/// What `ask` hands its callback, once the main loop has brought it. Held apart from the caller's frame, which a
/// late answer would otherwise outlive.
template <class Answer, class Ask>
Answer awaited(const QString& what, Ask ask)
{
    const auto answer = std::make_shared<std::optional<Answer>>();
    ask([answer](Answer each) { *answer = std::move(each); });
    if (!waitUntil([&] { return answer->has_value(); })) {
        const QString never = QString("The records never answered %1").arg(what);
        fail(never);
        // `Answer` has to be a `Result`, since the failure goes back as `std::unexpected`. The
        // caller gets the same text that has just failed the test.
        return std::unexpected(Error("AwaitRecords", 1, never));
    }
    return std::move(**answer);
}

} // namespace

Result<std::optional<PaymentRecord>> awaitFind(PaymentRecords& records, const QString& orderKey)
{
    using Found = Result<std::optional<PaymentRecord>>;
    return awaited<Found>("the read of a record", [&](auto answer) {
        // The answer comes by const reference and is copied into the slot.
        records.findWhenTheFileAllows(orderKey, [answer = std::move(answer)](const Found& found) { answer(found); });
    });
}

Result<std::shared_ptr<PaymentClaim>> awaitClaim(PaymentRecords& records, const PaymentRecord& record)
{
    using Claimed = Result<std::shared_ptr<PaymentClaim>>;
    return awaited<Claimed>("a claim", [&](auto answer) {
        records.claimWhenTheFileAllows(record,
                                       [answer = std::move(answer)](const Claimed& claimed) { answer(claimed); });
    });
}

Result<PaymentRecords::Takeover> awaitTakeover(PaymentRecords& records, const QString& orderKey)
{
    using Taken = Result<PaymentRecords::Takeover>;
    return awaited<Taken>("a takeover", [&](auto answer) {
        // A takeover comes by value and is moved at each step on its way to the slot, where the
        // two functions above copy theirs.
        records.takeOverWhenTheFileAllows(orderKey,
                                          [answer = std::move(answer)](Taken taken) { answer(std::move(taken)); });
    });
}

} // namespace parvelo::test
