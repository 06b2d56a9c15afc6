#include "ParveloSDK/Services/Orders/Payment/UnfinishedPaymentCheck.h"

#include "kits/acquiring/payments/status/PaymentStateTable.h"
#include "platform/core/dispatch/DispatchQueue.h"
#include "platform/core/time/Clock.h"

#include <utility>

namespace parvelo {

using namespace unfinished_payment;
using acquiring::PaymentMoney;

struct UnfinishedPaymentCheck::Look {
    std::shared_ptr<IAcquiringFacade> acquiringFacade;
    std::shared_ptr<IPaymentService> paymentService;
    std::shared_ptr<PaymentClaim> claim;
    /// The payment is the customer's who would pay now.
    bool isOwn;
    Seconds challengeLife;
    std::function<void(UnfinishedPayment)> completion;
};

void UnfinishedPaymentCheck::ask(const std::shared_ptr<const Look>& look)
{
    const PaymentRecord& record = look->claim->record();
    look->acquiringFacade->paymentState(
        record.terminalKey, record.publicKey, *record.paymentId,
        [look](const Result<acquiring::GetPaymentStatePayload>& state) { decide(look, state); });
}

// What the state says, with what the record notes was sent for the payment, is the state table's: an open payment
// is finished by its id, one with the bank is left to it while its challenge lives, and one that took nothing gives
// way. Nothing here waits: the customer is told at once.
void UnfinishedPaymentCheck::decide(const std::shared_ptr<const Look>& look,
                                    const Result<acquiring::GetPaymentStatePayload>& state)
{
    const std::shared_ptr<PaymentClaim>& claim = look->claim;
    const QString& paymentId = *claim->record().paymentId;
    if (!state) {
        const Error& error = state.error();
        return look->completion(Unknown{
            paymentId, QString("asking the acquirer about it ended with %1 %2").arg(error.domain()).arg(error.code())});
    }
    const Clock& clock = *Clock::current().get();
    std::optional<Seconds> timeLeft = claim->record().arrivalTimeLeft(clock);
    if (!timeLeft && state->status == acquiring::PaymentStatus::checking3ds) {
        // A record of a release that did not note the challenge as it began: its page went with a purchase that no
        // longer runs, since this look holds the order, at the latest now.
        claim->noteChallengeBegan(paymentId, look->challengeLife);
        timeLeft = claim->record().arrivalTimeLeft(clock);
    }
    const Seconds now = clock.uptime();
    const acquiring::PaymentSent sent{.isPaying = true,
                                      .awaitedUntil = timeLeft ? std::optional(now + *timeLeft) : std::nullopt};
    const acquiring::PaymentOutlook outlook = acquiring::outlookOf(state->status, sent, now);
    if (outlook.isOpen && look->isOwn) {
        claim->handOn();
        return look->completion(Open{paymentId, claim});
    }
    switch (outlook.money) {
    case PaymentMoney::none:
        claim->settleUnpaid();
        claim->handOn();
        return look->completion(None{claim});
    case PaymentMoney::mayMove:
        if (!look->isOwn) {
            return look->completion(AnotherCustomers{paymentId, false});
        }
        if (state->status == acquiring::PaymentStatus::checking3ds) {
            // Told from when the paying request went, where the record keeps it, while the order stays held for as
            // long as `outlook` judges: the acquirer opened the challenge no earlier.
            const PaymentRecord& record = claim->record();
            return look->completion(WithTheBank{
                paymentId, outlook.until ? record.timeLeftToTell(clock, look->challengeLife) : std::nullopt});
        }
        return look->completion(UnderWay{paymentId, "the acquirer has it as " + wireName(state->status)});
    case PaymentMoney::taken: break;
    }
    if (!look->isOwn) {
        return look->completion(AnotherCustomers{paymentId, true});
    }
    // Whoever waits for this look need not wait for the report as well: the order is being paid.
    claim->noteTaken();
    const PaymentRecord& record = claim->record();
    const PaymentDetails payment{
        .appId = record.appId,
        .paymentId = paymentId,
        .paymentSource = record.blankSource(),
        .maskedPan = record.maskedPan,
    };
    look->paymentService->confirmPayment(payment, [look](PaymentConfirmationDetails details) {
        if (details.result != PaymentConfirmationResult::confirmationPending) {
            look->claim->settle();
        }
        look->completion(Reported{std::move(details), *look->claim->record().paymentId});
    });
}

UnfinishedPaymentCheck::UnfinishedPaymentCheck(std::shared_ptr<PaymentRecords> records,
                                               std::shared_ptr<IAcquiringFacade> acquiringFacade,
                                               std::shared_ptr<IPaymentService> paymentService, Seconds challengeLife)
    : m_records(std::move(records))
    , m_acquiringFacade(std::move(acquiringFacade))
    , m_paymentService(std::move(paymentService))
    , m_challengeLife(challengeLife)
{
}

namespace {

/// What the opening look tells of an order found held, whose record `read` gives as read without the lock, if it was.
UnfinishedPaymentCheck::Ahead aheadOfHeld(const std::optional<PaymentRecord>& read)
{
    // Held by a purchase of this process, which the look took for held without reading the record: that purchase looks
    // at it or pays it, and the look at the tap waits for it, as it waits for its settling. A claim whose payment has
    // not been opened yet, or a record being erased: nothing has been sent that could pay, and the payment's claim
    // keeps the order from being paid twice.
    if (!read || !read->paymentId) {
        return {};
    }
    // A settled mark tells that the money was taken, whoever holds the order now.
    if (read->settledAt) {
        return {.payment = *read};
    }
    return {.inAnotherPurchase = unfinished_payment::InAnotherPurchase{read->paymentId}};
}

} // namespace

void UnfinishedPaymentCheck::lookAhead(const QString& orderKey, std::function<void(Ahead)> completion, Waiting waiting)
{
    m_records->takeOverIfRecordedWhenTheFileAllows(
        orderKey,
        [completion = std::move(completion)](Result<PaymentRecords::Takeover> taken) mutable {
            if (taken && taken->isHeld) {
                return completion(aheadOfHeld(taken->heldRecord));
            }
            if (!taken || !taken->claim) {
                return completion({});
            }
            // Let go of before the purchase goes on.
            std::shared_ptr<PaymentClaim> claim = std::move(taken->claim);
            if (claim->record().paymentId) {
                Ahead ahead{.payment = claim->record()};
                claim.reset();
                return completion(std::move(ahead));
            }
            // Nothing that could pay was sent before the payment's id had been noted, if there is a record at all.
            claim->settleUnpaid();
            claim->handOn();
            claim.reset();
            completion({});
        },
        [waiting = std::move(waiting)] {
            if (waiting) {
                waiting(Wait::forTheRecords);
            }
        });
}

/// Whoever asked for a look: told that it waits, if it does, once for each thing that it waits for in turn, and once
/// what it found.
struct UnfinishedPaymentCheck::Asked {
    std::function<void(UnfinishedPayment)> completion;
    Waiting waiting;
    std::optional<Wait> told;

    void waits(Wait wait)
    {
        // A look that has waited for the acquirer already waits for nothing longer.
        if (!waiting || told == wait || told == Wait::forTheAcquirer) {
            return;
        }
        told = wait;
        // Copied: whoever hears it may let go of the look.
        const Waiting tell = waiting;
        tell(wait);
    }
    void answer(UnfinishedPayment found)
    {
        waiting = {};
        completion(std::move(found));
    }
};

void UnfinishedPaymentCheck::check(const QString& orderKey, const QByteArray& customer,
                                   std::function<void(UnfinishedPayment)> completion, Waiting waiting)
{
    checkFor(orderKey, customer,
             std::make_shared<Asked>(Asked{.completion = std::move(completion), .waiting = std::move(waiting)}), true);
}

void UnfinishedPaymentCheck::checkBeforeOffering(const QString& orderKey, const QByteArray& customer,
                                                 std::function<void(UnfinishedPayment)> completion, Waiting waiting)
{
    checkFor(orderKey, customer,
             std::make_shared<Asked>(Asked{.completion = std::move(completion), .waiting = std::move(waiting)}), false);
}

void UnfinishedPaymentCheck::checkFor(const QString& orderKey, const QByteArray& customer,
                                      const std::shared_ptr<Asked>& asked, bool isHandingOn) const
{
    // Until it is settled here, any other purchase of this process finds the payment under way.
    auto lookAtIt = [check = *this, orderKey, customer, asked, isHandingOn](Result<PaymentRecords::Takeover> taken) {
        check.lookAt(orderKey, customer, std::move(taken), asked, isHandingOn);
    };
    auto waits = [asked] { asked->waits(Wait::forTheRecords); };
    if (isHandingOn) {
        m_records->takeOverWhenTheFileAllows(orderKey, std::move(lookAtIt), std::move(waits));
    } else {
        m_records->takeOverIfRecordedWhenTheFileAllows(orderKey, std::move(lookAtIt), std::move(waits));
    }
}

void UnfinishedPaymentCheck::lookAt(const QString& orderKey, const QByteArray& customer,
                                    Result<PaymentRecords::Takeover> taken, const std::shared_ptr<Asked>& asked,
                                    bool isHandingOn) const
{
    if (!taken) {
        // A file that cannot be read may hold a payment that took the money; one that can hold no record reads as none.
        return asked->answer(Unchecked{"its record cannot be read: " + taken.error().localizedDescription()});
    }
    if (taken->isHeld) {
        // Read off the main thread once nothing is written of the order there any more, since the read follows that.
        const auto withHeldPaymentId = [records = m_records,
                                        orderKey](std::function<void(std::optional<QString>)> then) {
            records->findWhenTheFileAllows(orderKey,
                                           [then = std::move(then)](const Result<std::optional<PaymentRecord>>& held) {
                                               then(held && *held ? (*held)->paymentId : std::nullopt);
                                           });
        };
        // Another purchase is asking the acquirer about it, or writing how its payment ended. Once that has ended,
        // this one looks afresh, unless money was taken: the order is being paid then, although the order this
        // purchase read is not.
        const auto again = [check = *this, orderKey, customer, asked, withHeldPaymentId, isHandingOn](bool isTaken) {
            if (isTaken) {
                return withHeldPaymentId([asked](std::optional<QString> paymentId) {
                    asked->answer(UnderWay{std::move(paymentId), "another purchase of this app has found that it took "
                                                                 "the money, and reports it"});
                });
            }
            check.checkFor(orderKey, customer, asked, isHandingOn);
        };
        if (m_records->afterSettling(orderKey, again)) {
            asked->waits(Wait::forTheAcquirer);
            return;
        }
        return withHeldPaymentId(
            [asked](std::optional<QString> paymentId) { asked->answer(InAnotherPurchase{std::move(paymentId)}); });
    }
    const std::shared_ptr<PaymentClaim> claim = taken->claim;
    if (!claim) {
        return asked->answer(None{});
    }
    const PaymentRecord& record = claim->record();
    if (!record.paymentId) {
        // Nothing that could pay was sent before the payment's id had been noted.
        claim->settleUnpaid();
        claim->handOn();
        return asked->answer(None{claim});
    }
    asked->waits(Wait::forTheAcquirer);
    // The services are held, not this object, until the report has ended: the answer must be reported and the record
    // settled even if the purchase has ended.
    ask(std::make_shared<const Look>(Look{
        .acquiringFacade = m_acquiringFacade,
        .paymentService = m_paymentService,
        .claim = claim,
        .isOwn = record.customer == customer,
        .challengeLife = m_challengeLife,
        .completion = [asked](UnfinishedPayment found) { asked->answer(std::move(found)); },
    }));
}

} // namespace parvelo
