#pragma once

#include "kits/acquiring/payments/controller/IChargeRetrySheet.h"
#include "kits/acquiring/payments/threeds/ITDSController.h"

#include <memory>

namespace parvelo::acquiring {

/// The native screens that the kit's UI layer lends a payment controller for its whole life.
struct PaymentControllerScreens {
    /// Without one, an app-based challenge fails the payment.
    std::shared_ptr<ITDSController> tdsController{};
    /// Without one, a refused charge is reported like any failure.
    std::shared_ptr<IChargeRetrySheet> chargeRetrySheet{};
};

} // namespace parvelo::acquiring
