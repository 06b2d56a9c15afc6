#pragma once

#include "kits/acquiring/api/payment/PaymentSourceData.h"
#include "kits/acquiring/api/trust/IAcquiringAuthChallengeService.h"
#include "kits/acquiring/ui/card-input/carousel/PaymentType.h"
#include "kits/acquiring/ui/cards/data/CardListDataSourceStatusListener.h"
#include "kits/acquiring/ui/payment-sheet/AcquiringViewStatus.h"
#include "platform/net/HttpRequest.h"

#include <functional>
#include <memory>
#include <optional>

namespace parvelo::acquiring {

/// A sheet, as the facade and the payment controllers drive it.
class AcquiringView : public CardListDataSourceStatusListener {
public:
    virtual void changedStatus(const AcquiringViewStatus& status) = 0;
    virtual void setPaymentType(PaymentType type) = 0;
    /// Takes the sheet away, always animated, without reporting a cancellation.
    virtual void closeVC(std::function<void()> completion) = 0;
    /// Loads the issuer's method page out of sight; the service decides which servers are trusted.
    virtual void loadThreeDSMethodRequest(const net::HttpRequest& request,
                                          std::shared_ptr<IWebViewAuthChallengeService> challengeService) = 0;

    /// The card to pay with; none while a new card is incomplete or invalid.
    [[nodiscard]] virtual std::optional<PaymentSourceData> cardRequisites() = 0;
    /// The address for the receipt, if the sheet asks for one and it is valid.
    [[nodiscard]] virtual std::optional<QString> infoEmail() = 0;

    /// The pay button was tapped and what the customer entered has passed its check.
    std::function<void()> onTouchButtonPay;
    /// The sheet is going away without a payment.
    std::function<void()> onCancelPayment;
};

} // namespace parvelo::acquiring
