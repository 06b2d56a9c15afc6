#pragma once

#include "kits/acquiring/api/payment/PaymentSourceData.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace parvelo::ui {
class ViewController;
}

namespace parvelo::acquiring {

/// Asks the customer for the security code of a saved card whose charge was refused, or for another card.
class IChargeRetrySheet {
public:
    /// Takes what the customer wants to pay with, or none if they closed the sheet without paying.
    using Choice = std::function<void(const std::optional<PaymentSourceData>&)>;

    virtual ~IChargeRetrySheet() = default;

    /// `cardParentId` is the rebill id of the refused card. Only the first call of `onChoice` counts, so a sheet has
    /// no further use after it and should close.
    virtual void presentChargeRetry(const std::shared_ptr<ui::ViewController>& presenter, const QString& customerKey,
                                    std::int64_t cardParentId, Choice onChoice) = 0;
};

} // namespace parvelo::acquiring
