#pragma once

#include "kits/acquiring/payments/controller/IChargeRetrySheet.h"
#include "kits/acquiring/ui/payment-sheet/PaymentSheetEntry.h"
#include "platform/core/Subscription.h"

#include <memory>

namespace parvelo::acquiring {

/// The payment sheet as the payment controller uses it after a refused charge: it asks for the card's security code.
class ChargeRetrySheet final : public IChargeRetrySheet {
public:
    explicit ChargeRetrySheet(PaymentSheetEntry entry);
    /// Takes away a sheet whose choice nobody would hear.
    ~ChargeRetrySheet() override;

    void presentChargeRetry(const std::shared_ptr<ui::ViewController>& presenter, const QString& customerKey,
                            std::int64_t cardParentId, Choice onChoice) override;

private:
    PaymentSheetEntry m_entry;
    std::weak_ptr<AcquiringView> m_sheet;
    Subscription m_sheetDestruction;
};

} // namespace parvelo::acquiring
