#pragma once

#include "kits/acquiring/api/cancellation/CancellableNode.h"
#include "kits/acquiring/api/payment/IAcquiringPaymentsService.h"
#include "kits/acquiring/api/payment/PaymentJournal.h"
#include "kits/acquiring/payments/process/LostPaymentAnswer.h"
#include "kits/acquiring/payments/process/PaymentProcess.h"
#include "kits/acquiring/payments/process/PaymentProcessDelegate.h"
#include "platform/core/Lifetime.h"
#include "platform/core/dispatch/OnMainQueue.h"

#include <functional>
#include <memory>
#include <type_traits>

namespace parvelo::acquiring {

/// What every payment process is made from.
struct PaymentProcessContext {
    std::shared_ptr<IAcquiringPaymentsService> paymentsService;
    PaymentSourceData paymentSource;
    PaymentFlow paymentFlow;
    std::weak_ptr<PaymentProcessDelegate> delegate;
    /// Where the payment's id and its paying request are noted before they matter, which the payment's owner holds.
    PaymentJournalRef journal{};
    /// How long a paying request may still reach the acquirer after it went.
    Seconds payingWindow{};
    /// How long the result of a challenge may still reach the acquirer after the challenge began.
    Seconds challengeLife{};
};

/// Opens the payment unless it exists already, leaves the paying to a subclass, and reports at most once.
/// After `cancel()` it sends nothing more and drops the answers that are on their way.
class BasePaymentProcess : public PaymentProcess, public std::enable_shared_from_this<BasePaymentProcess> {
public:
    [[nodiscard]] const std::optional<QString>& paymentId() const final { return m_paymentId; }
    [[nodiscard]] const PaymentFlow& paymentFlow() const final { return m_context.paymentFlow; }
    [[nodiscard]] const PaymentSourceData& paymentSource() const final { return m_context.paymentSource; }

    void start() final;
    void cancel() final;

protected:
    explicit BasePaymentProcess(PaymentProcessContext context);

    /// Whether Init announces that the payment will be charged by a rebill id.
    [[nodiscard]] virtual bool isCharge() const { return false; }
    virtual void pay(const QString& paymentId) = 0;

    [[nodiscard]] IAcquiringPaymentsService& paymentsService() const { return *m_context.paymentsService; }
    [[nodiscard]] std::shared_ptr<PaymentProcessDelegate> delegate() const { return m_context.delegate.lock(); }
    [[nodiscard]] const std::optional<QString>& rebillId() const { return m_rebillId; }
    void setRebillId(const QString& rebillId) { m_rebillId = rebillId; }

    /// Runs one call of the acquiring API. Its failure is the failure of the process, unless `onFailure` takes it.
    template <class Service, class Data, class Payload>
    void send(Service& service, std::shared_ptr<Cancellable> (Service::*operation)(const Data&, Completion<Payload>),
              const std::type_identity_t<Data>& data,
              std::type_identity_t<std::function<void(const Payload&)>> onSuccess,
              std::function<void(const Error&)> onFailure = {});
    /// As `send`, for a request that could pay the payment: the journal notes it just before it goes, and again once
    /// its answer has been read, unless it was lost or may have come after the acquirer acted. Such an answer is left
    /// to a look at the payment's state; any other failure is reported. A note that the journal refuses fails the
    /// process, and the request is not sent.
    template <class Service, class Data, class Payload>
    void sendPaying(Service& service,
                    std::shared_ptr<Cancellable> (Service::*operation)(const Data&, Completion<Payload>),
                    const std::type_identity_t<Data>& data,
                    std::type_identity_t<std::function<void(const Payload&)>> onSuccess);

    void report(const Result<GetPaymentStatePayload>& outcome);
    /// The customer cancelled the payment before anything of their confirmation reached the acquirer.
    void reportCancelled();
    /// Notes in the journal that the acquirer has opened the payment's challenge, whose result may reach it for the
    /// challenge's life whatever becomes of its page. Its paying request's answer has been read by then.
    void noteChallengeBegan();

private:
    /// Notes in the journal that the paying request is about to go, and then tells the moment until which it may reach
    /// the acquirer, on the clock's uptime, unless the journal refuses the note.
    void notePayingRequest(std::function<void(const Result<Seconds>&)> then);
    /// Notes in the journal that the paying request's answer has been read.
    void notePayingAnswerRead();
    /// The journal to note in: null where the payment notes nothing, an error where its owner has let it go.
    [[nodiscard]] Result<std::shared_ptr<PaymentJournal>> journal() const;
    /// The process takes no more notes once it has reported: they would be refused.
    void releaseJournal();
    /// The failure handler of the paying request.
    [[nodiscard]] std::function<void(const Error&)> payingFailure(Seconds mayArriveUntil);
    /// The state that a refusal of the paying request tells, where the payment had moved on by another request and
    /// may have taken money; none for any other refusal.
    [[nodiscard]] std::optional<GetPaymentStatePayload> movedOnState(const Error& refusal) const;
    void open(const PaymentOptions& options);
    [[nodiscard]] std::optional<QString> cardId() const;

    PaymentProcessContext m_context;
    CancellableNode m_cancellation;
    std::optional<QString> m_paymentId;
    std::optional<QString> m_rebillId;
    bool m_hasReported = false;
};

template <class Service, class Data, class Payload>
void BasePaymentProcess::send(Service& service,
                              std::shared_ptr<Cancellable> (Service::*operation)(const Data&, Completion<Payload>),
                              const std::type_identity_t<Data>& data,
                              std::type_identity_t<std::function<void(const Payload&)>> onSuccess,
                              std::function<void(const Error&)> onFailure)
{
    if (m_cancellation.isCancelled()) {
        return;
    }
    const auto onAnswer = ifAlive(weak_from_this(), [this, onSuccess = std::move(onSuccess),
                                                     onFailure = std::move(onFailure)](const Result<Payload>& answer) {
        if (m_cancellation.isCancelled()) {
            return;
        }
        if (answer) {
            onSuccess(*answer);
        } else if (onFailure) {
            onFailure(answer.error());
        } else {
            report(std::unexpected(answer.error()));
        }
    });
    const std::shared_ptr<Cancellable> request = (service.*operation)(data, onMainQueue(onAnswer));
    m_cancellation.setCancellationHandler([request] { request->cancel(); });
}

template <class Service, class Data, class Payload>
void BasePaymentProcess::sendPaying(
    Service& service, std::shared_ptr<Cancellable> (Service::*operation)(const Data&, Completion<Payload>),
    const std::type_identity_t<Data>& data, std::type_identity_t<std::function<void(const Payload&)>> onSuccess)
{
    if (m_cancellation.isCancelled()) {
        return;
    }
    notePayingRequest(ifAlive(weak_from_this(), [this, &service, operation, data, onSuccess = std::move(onSuccess)](
                                                    const Result<Seconds>& mayArriveUntil) {
        if (m_cancellation.isCancelled()) {
            return;
        }
        // The report of a refused note may let the owner release this process.
        const std::shared_ptr<BasePaymentProcess> self = shared_from_this();
        if (!mayArriveUntil) {
            report(std::unexpected(mayArriveUntil.error()));
            return;
        }
        const auto onAnswer = [this, onSuccess](const Payload& payload) {
            notePayingAnswerRead();
            onSuccess(payload);
        };
        send(service, operation, data, onAnswer, payingFailure(*mayArriveUntil));
    }));
}

} // namespace parvelo::acquiring
