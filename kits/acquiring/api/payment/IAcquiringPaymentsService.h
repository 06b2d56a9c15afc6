/*
 * Declares the asynchronous calls of a payment: each takes its data and a completion for the typed
 * answer, and returns a handle for cancelling. A new payment is opened first, then paid by one of
 * two calls that name it by its id, and its state can be asked for.
 */
#pragma once

#include "kits/acquiring/api/cancellation/Cancellable.h"
#include "kits/acquiring/api/payment/charge/ChargePayload.h"
#include "kits/acquiring/api/payment/charge/ChargePaymentRequest.h"
#include "kits/acquiring/api/payment/finish/FinishAuthorizeData.h"
#include "kits/acquiring/api/payment/finish/FinishAuthorizePayload.h"
#include "kits/acquiring/api/payment/init/InitPayload.h"
#include "kits/acquiring/api/payment/init/PaymentInitData.h"
#include "kits/acquiring/api/payment/state/GetPaymentStatePayload.h"
#include "kits/acquiring/api/payment/state/GetPaymentStateRequest.h"
#include "platform/core/Result.h"

#include <memory>

namespace parvelo::acquiring {

/// The calls that move a payment along; see `AcquiringSdk` for how they complete.
class IAcquiringPaymentsService {
public:
    virtual ~IAcquiringPaymentsService() = default;

    virtual std::shared_ptr<Cancellable> initPayment(const PaymentInitData& data,
                                                     Completion<InitPayload> completion) = 0;
    // Pays with a `PaymentSourceData`; the answer may demand a 3-D Secure confirmation before the
    // payment can go on.
    virtual std::shared_ptr<Cancellable> finishAuthorize(const FinishAuthorizeData& data,
                                                         Completion<FinishAuthorizePayload> completion) = 0;
    // Pays by an earlier payment's rebill id, so no card details are passed.
    virtual std::shared_ptr<Cancellable> charge(const ChargeData& data, Completion<ChargePayload> completion) = 0;
    virtual std::shared_ptr<Cancellable> getPaymentState(const GetPaymentStateData& data,
                                                         Completion<GetPaymentStatePayload> completion) = 0;
};

} // namespace parvelo::acquiring
