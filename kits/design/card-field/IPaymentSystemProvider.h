#pragma once

#include "kits/design/card-field/BRMCardType.h"

#include <QString>
#include <functional>

namespace parvelo::design {

/// An owner's own way to tell which payment system's mark to show.
class IPaymentSystemProvider {
public:
    virtual ~IPaymentSystemProvider() = default;

    /// Completes on the main thread.
    virtual void paymentSystem(const QString& number, std::function<void(BRMCardType)> completion) = 0;
};

} // namespace parvelo::design
