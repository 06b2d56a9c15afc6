#pragma once

namespace parvelo {

class IPaymentProgressViewOutput {
public:
    virtual ~IPaymentProgressViewOutput() = default;

    /// Reads the order again and, if it is waiting for its first payment, takes that payment.
    virtual void updateOrderStatusAndPay() = 0;
    virtual void closeButtonTapped() = 0;
};

} // namespace parvelo
