/*
 * Finds the customer options in whichever flow holds them.
 */
#include "kits/acquiring/payments/process/FlowCustomer.h"

namespace parvelo::acquiring {

std::optional<CustomerOptions> customerOptionsOf(const PaymentFlow& flow)
{
    if (const auto* full = std::get_if<payment_flow::Full>(&flow)) {
        return full->paymentOptions.customerOptions;
    }
    // A flow that is not Full must be Finish, or std::get throws.
    return std::get<payment_flow::Finish>(flow).customerOptions;
}

} // namespace parvelo::acquiring
