/*
 * Declares the link between the card screen and its opener; `view` and `navigation` are filled in
 * after construction, and `view` before the screen loads, since loading sets the button's title.
 */
#pragma once

#include "ParveloSDK/Model/Order/BRKPaymentInfo.h"
#include "ParveloSDK/Workflows/Payment/PayWithNewCard/ICardInputViewInput.h"
#include "ParveloSDK/Workflows/Payment/PayWithNewCard/ICardInputViewOutput.h"

#include <functional>
#include <memory>
#include <vector>

namespace parvelo {

class CommonDIContext;

/// Puts the first part's amount on the pay button and hands the entered card on.
class CardInputPresenter : public ICardInputViewOutput {
public:
    struct Navigation {
        std::function<void(const design::BRMCardInfo&)> onPay;
    };

    CardInputPresenter(std::vector<BRKPaymentInfo> paymentInfo, std::shared_ptr<CommonDIContext> di);

    void viewDidLoad() override;
    void payTapped(const design::BRMCardInfo& cardInfo) override;
    [[nodiscard]] bool isExpDateValidationAvailable() const override;

    Navigation navigation;
    // Weak because the screen owns the presenter through a shared pointer, and a strong one back
    // would keep both alive for good.
    std::weak_ptr<ICardInputViewInput> view;

private:
    std::vector<BRKPaymentInfo> m_paymentInfo;
    std::shared_ptr<CommonDIContext> m_di;
};

} // namespace parvelo
