#include "ParveloSDK/Services/Orders/Payment/UnfinishedPaymentCheck.h"

#include "kits/acquiring/payments/status/FinalStatus.h"
#include "platform/core/time/Clock.h"

#include <QDateTime>
#include <utility>

namespace parvelo {

using namespace unfinished_payment;
using acquiring::PaymentMoney;

UnfinishedPaymentCheck::UnfinishedPaymentCheck(std::shared_ptr<PaymentRecords> records,
                                               std::shared_ptr<IAcquiringFacade> acquiringFacade,
                                               std::shared_ptr<IPaymentService> paymentService)
    : m_records(std::move(records))
    , m_acquiringFacade(std::move(acquiringFacade))
    , m_paymentService(std::move(paymentService))
{
}

void UnfinishedPaymentCheck::check(const QString& orderKey, const QByteArray& customer,
                                   std::function<void(UnfinishedPayment)> completion)
{
    // Until it is settled here, any other purchase of this process finds the payment under way.
    const auto taken = m_records->takeOver(orderKey);
    if (!taken) {
        // A file that cannot be read may hold a payment that took the money.
        return completion(UnderWay{std::nullopt, "its record cannot be read: " + taken.error().localizedDescription()});
    }
    if (taken->isHeld) {
        const auto held = m_records->find(orderKey);
        const std::optional<QString> paymentId = held && *held ? (*held)->paymentId : std::nullopt;
        // Another purchase is asking the acquirer about it. Once that has ended, this one looks afresh, unless money
        // was taken: the order is being paid then, although the order this purchase read is not.
        const auto again = [check = *this, orderKey, customer, completion, paymentId](bool isTaken) mutable {
            if (isTaken) {
                return completion(UnderWay{paymentId, "another purchase of this app has found that it took the money, "
                                                      "and reports it"});
            }
            check.check(orderKey, customer, std::move(completion));
        };
        if (m_records->afterSettling(orderKey, again)) {
            return;
        }
        return completion(UnderWay{paymentId, "another purchase of this app runs it"});
    }
    const std::shared_ptr<PaymentClaim> claim = taken->claim;
    if (!claim) {
        return completion(None{});
    }
    const PaymentRecord& record = claim->record();
    if (!record.paymentId) {
        // Nothing that could pay was sent before the payment's id had been noted.
        claim->settleUnpaid();
        return completion(None{});
    }
    const bool isOwn = record.customer == customer;
    // The services are held, not this object, until the report has ended: the answer must be reported and the record
    // settled even if the purchase has ended.
    const auto onState = [paymentService = m_paymentService, claim, isOwn,
                          completion](const Result<acquiring::GetPaymentStatePayload>& state) {
        const QString& paymentId = *claim->record().paymentId;
        if (!state) {
            const Error& error = state.error();
            return completion(Unknown{
                paymentId,
                QString("asking the acquirer about it ended with %1 %2").arg(error.domain()).arg(error.code())});
        }
        // A payment still in NEW whose paying request may yet arrive is as much on its way as one with the bank.
        const bool isPayingRequestUnderWay = claim->record().isPayingRequestUnderWay(*Clock::current().get());
        switch (acquiring::paymentMoney(state->status, isPayingRequestUnderWay)) {
        case PaymentMoney::none: claim->settleUnpaid(); return completion(None{});
        case PaymentMoney::mayMove:
            if (!isOwn) {
                return completion(AnotherCustomers{paymentId});
            }
            return completion(UnderWay{paymentId, "the acquirer has it as " + wireName(state->status)});
        case PaymentMoney::taken: break;
        }
        if (!isOwn) {
            return completion(AnotherCustomers{paymentId});
        }
        // Whoever waits for this look need not wait for the report as well: the order is being paid.
        claim->noteTaken();
        const PaymentRecord& record = claim->record();
        const PaymentDetails payment{
            .appId = record.appId,
            .paymentId = paymentId,
            .paymentSource = record.blankSource(),
        };
        paymentService->confirmPayment(payment,
                                       [paymentService, claim, completion](PaymentConfirmationDetails details) {
                                           if (details.result != PaymentConfirmationResult::confirmationPending) {
                                               claim->settle();
                                           }
                                           completion(Reported{std::move(details), *claim->record().paymentId});
                                       });
    };
    m_acquiringFacade->paymentState(record.terminalKey, record.publicKey, *record.paymentId, onState);
}

} // namespace parvelo
