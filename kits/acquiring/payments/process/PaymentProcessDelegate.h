#pragma once

#include "kits/acquiring/api/payment/state/GetPaymentStatePayload.h"
#include "kits/acquiring/api/threeds/Confirmation3DS2AppBasedData.h"
#include "kits/acquiring/api/threeds/Confirmation3DSData.h"
#include "kits/acquiring/api/threeds/Confirmation3DSDataACS.h"
#include "kits/acquiring/api/threeds/ThreeDSDeviceInfo.h"
#include "kits/acquiring/api/threeds/ThreeDSURLRequestBuilder.h"
#include "kits/acquiring/payments/process/LostPaymentAnswer.h"
#include "kits/acquiring/payments/process/PaymentProcess.h"
#include "platform/core/Result.h"

#include <functional>
#include <memory>
#include <optional>

namespace parvelo::acquiring {

/// The owner of a payment process: it learns the outcome and does whatever needs a screen.
///
/// It is called, and calls the closures, on the main queue. A confirmation ends in exactly one of its two closures.
class PaymentProcessDelegate {
public:
    virtual ~PaymentProcessDelegate() = default;

    /// The acquirer has opened the payment, and nothing that could pay it has been sent yet. The process notes it in
    /// its journal after the call, and goes on, unless it is cancelled in it.
    virtual void paymentProcessDidOpen(const std::shared_ptr<PaymentProcess>& process, const QString& paymentId);

    /// The state need not be final.
    virtual void paymentProcessDidFinish(const std::shared_ptr<PaymentProcess>& process,
                                         const GetPaymentStatePayload& state, const std::optional<QString>& cardId,
                                         const std::optional<QString>& rebillId) = 0;
    virtual void paymentProcessDidFail(const std::shared_ptr<PaymentProcess>& process, const Error& error,
                                       const std::optional<QString>& cardId,
                                       const std::optional<QString>& rebillId) = 0;
    /// The customer cancelled the payment: closed the bank's page while the acquirer still had it as the challenge
    /// found it, or left an app-based challenge.
    virtual void paymentProcessDidCancel(const std::shared_ptr<PaymentProcess>& process,
                                         const std::optional<QString>& cardId,
                                         const std::optional<QString>& rebillId) = 0;
    /// The process ended with its paying request sent and its answer lost: only the payment's state can tell whether
    /// it took money.
    virtual void paymentProcessDidLoseAnswer(const std::shared_ptr<PaymentProcess>& process,
                                             const LostPaymentAnswer& lostAnswer, const std::optional<QString>& cardId,
                                             const std::optional<QString>& rebillId) = 0;

    virtual void paymentProcessNeedsThreeDSMethod(const std::shared_ptr<PaymentProcess>& process,
                                                  const Checking3DSURLData& data,
                                                  std::function<void(const ThreeDSDeviceInfo&)> completion) = 0;
    virtual void paymentProcessNeedsConfirmation3DS(const std::shared_ptr<PaymentProcess>& process,
                                                    const Confirmation3DSData& data, std::function<void()> onCancel,
                                                    Completion<GetPaymentStatePayload> completion) = 0;
    virtual void paymentProcessNeedsConfirmation3DSACS(const std::shared_ptr<PaymentProcess>& process,
                                                       const Confirmation3DSDataACS& data,
                                                       const QString& messageVersion, std::function<void()> onCancel,
                                                       Completion<GetPaymentStatePayload> completion) = 0;
    virtual void paymentProcessNeedsConfirmation3DS2AppBased(const std::shared_ptr<PaymentProcess>& process,
                                                             const Confirmation3DS2AppBasedData& data,
                                                             std::function<void()> onCancel,
                                                             Completion<GetPaymentStatePayload> completion) = 0;
};

} // namespace parvelo::acquiring
