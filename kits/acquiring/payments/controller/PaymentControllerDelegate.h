#pragma once

#include "kits/acquiring/api/payment/state/GetPaymentStatePayload.h"
#include "kits/acquiring/payments/process/PaymentProcess.h"
#include "platform/core/Error.h"

#include <optional>

namespace parvelo::acquiring {

class IPaymentController;

/// Gets one of its calls for each payment: on the main queue, after the 3-D Secure screen has gone. It may release
/// the controller or start the next payment from there.
class PaymentControllerDelegate {
public:
    virtual ~PaymentControllerDelegate() = default;

    /// The acquirer has opened the payment, before anything that could pay it is sent. Nothing unless overridden.
    virtual void paymentControllerDidOpen(IPaymentController& controller, const PaymentProcess& process,
                                          const QString& paymentId);

    virtual void paymentControllerDidFinish(IPaymentController& controller, const PaymentProcess& process,
                                            const GetPaymentStatePayload& state, const std::optional<QString>& cardId,
                                            const std::optional<QString>& rebillId) = 0;
    virtual void paymentControllerDidCancel(IPaymentController& controller, const PaymentProcess& process,
                                            const std::optional<QString>& cardId,
                                            const std::optional<QString>& rebillId) = 0;
    virtual void paymentControllerDidFail(IPaymentController& controller, const Error& error,
                                          const std::optional<QString>& cardId,
                                          const std::optional<QString>& rebillId) = 0;
    /// The acquirer still had the payment in a state from which money may move when the polling gave up: `lastState`
    /// is the last one heard of, and `error` the polling's. An owner that cannot wait for the outcome elsewhere may
    /// take it as a failure, which is what this does unless overridden.
    virtual void paymentControllerDidLeaveUnsettled(IPaymentController& controller,
                                                    const GetPaymentStatePayload& lastState, const Error& error);
};

} // namespace parvelo::acquiring
