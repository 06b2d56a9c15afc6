#pragma once

#include "ParveloSDK/Model/Order/OrderStatus.h"
#include "ParveloSDK/Services/Backend/Messages/BRKCompleteRequest.h"
#include "ParveloSDK/Services/Backend/Messages/BRKFillContact.h"
#include "ParveloSDK/Services/Backend/Messages/BRKFillPaymentFailureRequest.h"
#include "ParveloSDK/Services/Backend/Messages/BRKFillPaymentSuccessRequest.h"
#include "ParveloSDK/Services/Backend/Messages/BRKJuicyScoreValues.h"
#include "ParveloSDK/Services/Orders/BRKOrderServiceError.h"
#include "platform/core/Result.h"

#include <QString>

namespace parvelo {

using OrderResult = Result<OrderStatus, BRKOrderServiceError>;
using OrderCompletion = Completion<OrderStatus, BRKOrderServiceError>;

/// The flow's road to its order at the backend. Called and answered on the main queue; answers that
/// arrive after the service is gone are dropped. Judging the order's stage is left to the caller.
class IBRKOrderService {
public:
    virtual ~IBRKOrderService() = default;

    /// Creates the order that the host described.
    virtual void create(OrderCompletion completion) = 0;
    /// Sends the customer's data for scoring.
    virtual void fill(const QString& orderId, const BRKFillContact& contact, const BRKJuicyScoreValues& juicyScore,
                      OrderCompletion completion) = 0;
    virtual void fillPaymentSuccess(const BRKFillPaymentSuccessRequest& request, OrderCompletion completion) = 0;
    virtual void fillPaymentFailure(const BRKFillPaymentFailureRequest& request, OrderCompletion completion) = 0;
    /// Reads the order again.
    virtual void resume(const QString& orderId, OrderCompletion completion) = 0;
    /// Declares a stage finished.
    virtual void complete(const QString& orderId, BRKCompleteRequest::Stage stage, OrderCompletion completion) = 0;
};

} // namespace parvelo
