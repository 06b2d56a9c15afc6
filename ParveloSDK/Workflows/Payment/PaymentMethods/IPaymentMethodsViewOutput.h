/*
 * Carries the screen's appearance and the customer's taps to whoever decides on them; `index` is
 * the tapped row, from zero.
 */
#pragma once

#include <cstddef>

namespace parvelo {

class IPaymentMethodsViewOutput {
public:
    virtual ~IPaymentMethodsViewOutput() = default;

    virtual void viewDidAppear() = 0;
    virtual void payButtonPressed() = 0;
    virtual void addNewCardButtonPressed() = 0;
    virtual void didSelectItem(std::size_t index) = 0;
    virtual void outsideTapped() = 0;
};

} // namespace parvelo
