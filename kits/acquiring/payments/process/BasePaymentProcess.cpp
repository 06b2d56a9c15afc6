#include "kits/acquiring/payments/process/BasePaymentProcess.h"

#include "kits/acquiring/api/errors/APIError.h"
#include "kits/acquiring/payments/status/PaymentStateTable.h"
#include "platform/core/time/Clock.h"

#include <utility>

namespace parvelo::acquiring {

BasePaymentProcess::BasePaymentProcess(PaymentProcessContext context)
    : m_context(std::move(context))
{
    if (const auto* finish = std::get_if<payment_flow::Finish>(&m_context.paymentFlow)) {
        m_paymentId = finish->paymentId;
    }
    if (const auto* parent = std::get_if<payment_source::ParentPayment>(&m_context.paymentSource)) {
        m_rebillId = parent->rebuidId;
    }
}

void BasePaymentProcess::start()
{
    if (const auto* full = std::get_if<payment_flow::Full>(&paymentFlow())) {
        open(full->paymentOptions);
    } else {
        pay(*m_paymentId);
    }
}

void BasePaymentProcess::cancel()
{
    m_cancellation.cancel();
}

void BasePaymentProcess::open(const PaymentOptions& options)
{
    const auto data = PaymentInitData::fromPaymentOptions(options, isCharge());
    send(paymentsService(), &IAcquiringPaymentsService::initPayment, data, [this](const InitPayload& payload) {
        m_paymentId = payload.paymentId;
        const std::shared_ptr<BasePaymentProcess> self = shared_from_this();
        if (const auto owner = delegate()) {
            owner->paymentProcessDidOpen(self, payload.paymentId);
        }
        if (m_cancellation.isCancelled()) {
            return;
        }
        const auto journal = this->journal();
        if (!journal) {
            report(std::unexpected(PaymentNotNotedError{payload.paymentId, journal.error()}));
            return;
        }
        if (!*journal) {
            pay(payload.paymentId);
            return;
        }
        const QString paymentId = payload.paymentId;
        (*journal)->notePaymentOpened(paymentId,
                                      ifAlive(weak_from_this(), [this, paymentId](const Result<void>& noted) {
                                          if (m_cancellation.isCancelled()) {
                                              return;
                                          }
                                          const std::shared_ptr<BasePaymentProcess> self = shared_from_this();
                                          if (!noted) {
                                              report(std::unexpected(PaymentNotNotedError{paymentId, noted.error()}));
                                              return;
                                          }
                                          pay(paymentId);
                                      }));
    });
}

void BasePaymentProcess::report(const Result<GetPaymentStatePayload>& outcome)
{
    const auto owner = delegate();
    if (std::exchange(m_hasReported, true) || !owner) {
        return;
    }
    releaseJournal();
    if (outcome) {
        owner->paymentProcessDidFinish(shared_from_this(), *outcome, cardId(), m_rebillId);
    } else {
        owner->paymentProcessDidFail(shared_from_this(), outcome.error(), cardId(), m_rebillId);
    }
}

void BasePaymentProcess::reportCancelled()
{
    const auto owner = delegate();
    if (!std::exchange(m_hasReported, true) && owner) {
        releaseJournal();
        owner->paymentProcessDidCancel(shared_from_this(), cardId(), m_rebillId);
    }
}

Result<std::shared_ptr<PaymentJournal>> BasePaymentProcess::journal() const
{
    if (!m_context.journal) {
        return nullptr;
    }
    if (auto journal = m_context.journal->lock()) {
        return journal;
    }
    return std::unexpected(journalGone());
}

// Whatever may keep a process that has reported, such as a closure of a screen, notes nothing more in the journal,
// which a retry of the payment may note in by then.
void BasePaymentProcess::releaseJournal()
{
    m_context.journal = std::weak_ptr<PaymentJournal>();
}

// A note that is not taken, as by a journal that has gone, leaves the paying request's window standing.
void BasePaymentProcess::noteChallengeBegan()
{
    if (const auto journal = this->journal(); journal && *journal) {
        (*journal)->noteChallengeBegan(*m_paymentId, m_context.challengeLife);
    }
}

// The request's window is counted from the moment the note was taken, just before the request goes.
void BasePaymentProcess::notePayingRequest(std::function<void(const Result<Seconds>&)> then)
{
    const auto journal = this->journal();
    if (!journal) {
        then(std::unexpected(PaymentNotNotedError{*m_paymentId, journal.error()}));
        return;
    }
    const Seconds window = m_context.payingWindow;
    if (!*journal) {
        then(Clock::current()->uptime() + window);
        return;
    }
    const QString paymentId = *m_paymentId;
    (*journal)->notePayingRequest(paymentId, window, [paymentId, window, then](const Result<void>& noted) {
        if (!noted) {
            then(std::unexpected(PaymentNotNotedError{paymentId, noted.error()}));
        } else {
            then(Clock::current()->uptime() + window);
        }
    });
}

void BasePaymentProcess::notePayingAnswerRead()
{
    if (const auto journal = this->journal(); journal && *journal) {
        (*journal)->notePayingAnswerRead(*m_paymentId);
    }
}

std::function<void(const Error&)> BasePaymentProcess::payingFailure(Seconds mayArriveUntil)
{
    return [this, mayArriveUntil](const Error& error) {
        // The acquirer acts on one paying request per payment: one that finds the payment moved on, by a request sent
        // earlier and acted on late, is answered with the state, which tells the outcome.
        if (const auto moved = movedOnState(error)) {
            notePayingAnswerRead();
            report(*moved);
            return;
        }
        // An answer that may have come from an acquirer which acted on the request leaves the request on its way
        // until its window has passed, as one that was lost does.
        if (!mayHaveReachedTheAcquirer(error)) {
            notePayingAnswerRead();
            report(std::unexpected(error));
            return;
        }
        const auto owner = delegate();
        if (!std::exchange(m_hasReported, true) && owner) {
            releaseJournal();
            owner->paymentProcessDidLoseAnswer(shared_from_this(),
                                               {*m_paymentId, error, mayArriveUntil, m_context.challengeLife}, cardId(),
                                               m_rebillId);
        }
    };
}

std::optional<GetPaymentStatePayload> BasePaymentProcess::movedOnState(const Error& refusal) const
{
    const auto* api = refusal.as<APIError>();
    if (!api || !api->failureError || !api->failureError->status) {
        return std::nullopt;
    }
    const PaymentStatus status = paymentStatusFrom(*api->failureError->status);
    const PaymentOutlook outlook = outlookOf(status, {.isPaying = true}, Clock::current()->uptime());
    if (status == PaymentStatus::new_ || outlook.money == PaymentMoney::none) {
        return std::nullopt;
    }
    return GetPaymentStatePayload{
        .paymentId = *m_paymentId,
        .amount = api->failureError->amount.value_or(0),
        .orderId = api->failureError->orderId.value_or(QString()),
        .status = status,
    };
}

std::optional<QString> BasePaymentProcess::cardId() const
{
    const auto* saved = std::get_if<payment_source::SavedCard>(&paymentSource());
    return saved ? std::optional(saved->cardId) : std::nullopt;
}

} // namespace parvelo::acquiring
