#pragma once

#include "ParveloSDK/Services/Acquiring/AcquiringFacadeError.h"

#include <QString>
#include <optional>

namespace parvelo {

class IAcquiringFacade;

/// A payment that the acquirer has authorised or confirmed.
struct AcquiringPaymentSuccess {
    QString paymentId;
    std::optional<QString> cardId{};
    std::optional<QString> rebillId{};

    bool operator==(const AcquiringPaymentSuccess&) const = default;
};

/// Gets one of its calls for each payment, on the main queue; possibly before `payment` returns.
class AcquiringFacadeDelegate {
public:
    virtual ~AcquiringFacadeDelegate() = default;

    virtual void aquiringFacade(IAcquiringFacade& facade, const AcquiringPaymentSuccess& success) = 0;
    /// `eacqErrorCode` is what the backend is told about the failure. `paymentId` is there whenever the acquirer had
    /// opened the payment, whatever ended it.
    virtual void handleAcquiringFinished(const AcquiringFacadeError& acquiringError,
                                         const std::optional<QString>& paymentId, const QString& eacqErrorCode) = 0;
    virtual void handleAcquiringCancelled() = 0;
    /// The acquirer opened the payment, but its id could not be noted where it outlives the process, so nothing that
    /// could pay it was sent: it has taken no money. `cause` names what refused the note.
    virtual void handleAcquiringNotRecorded(const QString& paymentId, const Error& cause) = 0;
    /// The acquirer had not settled the payment by the time it stopped being asked: money may move yet, and the
    /// order's own state will tell. `reason` says so in words fit for the console, with no secret in them.
    virtual void handleAcquiringUnsettled(const QString& paymentId, const QString& reason) = 0;
    /// The paying request's answer was lost, and the acquirer still has the payment in NEW, not final: the request may
    /// still be acted on late, and a retry finishes this payment by its id, so that only one of the two takes money.
    virtual void handleAcquiringOpen(const QString& paymentId, const QString& reason) = 0;
    /// The page of the payment's challenge went before its result was sent, and the acquirer has the payment in the
    /// challenge: the bank's result may still come for the challenge's life, which the record noted as it began.
    virtual void handleAcquiringWithTheBank(const QString& paymentId, const QString& reason) = 0;
};

} // namespace parvelo
