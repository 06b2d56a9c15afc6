#pragma once

#include "kits/acquiring/api/payment/init/PaymentInitData.h"
#include "kits/acquiring/api/payment/init/PaymentInitResponse.h"
#include "kits/acquiring/api/payment/state/PaymentStatusResponse.h"
#include "kits/acquiring/ui/configuration/AcquiringConfiguration.h"
#include "kits/acquiring/ui/payment-sheet/AcquiringView.h"
#include "platform/core/Result.h"
#include "platform/ui/screens/ViewController.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace parvelo::acquiring {

/// What the roads of one facade share: where their screens go, the sheet on show, and the owner's payment.
struct PaymentSheetSession {
    /// The top-most controller above the host; none without a host that is in a window.
    [[nodiscard]] std::shared_ptr<ui::ViewController> presenter() const;

    /// Takes the sheet away without a cancellation. With no sheet the completion runs at once.
    void closeSheet(std::function<void()> completion);

    /// A cancellation is reported as a success with this response.
    [[nodiscard]] PaymentStatusResponse cancelledResponse() const;
    /// Tells `onPaymentCompletionHandler` of a cancellation.
    void cancelPayment() const;

    /// Until the mark is let go of, `sheet` has a payment that may move money, so its going away is no cancellation:
    /// the payment's own outcome is reported instead.
    [[nodiscard]] std::shared_ptr<const void> markPaying(const std::weak_ptr<AcquiringView>& sheet);
    [[nodiscard]] bool isPaying(const std::weak_ptr<AcquiringView>& sheet) const;

    /// The host of the last sheet.
    std::weak_ptr<ui::ViewController> presentingViewController;
    /// Empty from the moment the sheet starts to go.
    std::weak_ptr<AcquiringView> acquiringView;

    /// Lets a card payment finish a payment that is open already.
    std::optional<AcquiringConfiguration> acquiringConfiguration;
    /// Lets a card payment start anew after error 106.
    std::optional<PaymentInitData> startPaymentInitData;
    /// The payment that Apple Pay finishes and a cancellation names.
    std::optional<PaymentInitResponseData> paymentInitResponseData;
    /// Hears of cancellations, and how a payment by Apple Pay ended.
    Completion<PaymentStatusResponse> onPaymentCompletionHandler;

private:
    struct Paying {
        std::weak_ptr<AcquiringView> sheet;
        std::weak_ptr<const void> mark;
    };
    std::vector<Paying> m_paying;
};

} // namespace parvelo::acquiring
