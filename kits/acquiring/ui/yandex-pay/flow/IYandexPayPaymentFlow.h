#pragma once

#include "kits/acquiring/api/payment/PaymentFlow.h"
#include "kits/acquiring/ui/yandex-pay/YandexPayPaymentResult.h"

#include <QString>
#include <memory>

namespace parvelo::ui {
class ViewController;
}

namespace parvelo::acquiring {

/// Pays with a token that the wallet has given. Keep it until its delegate has had the result.
class IYandexPayPaymentFlow {
public:
    virtual ~IYandexPayPaymentFlow() = default;

    /// Ignored until an earlier start has had its result, so that a double tap cannot pay twice.
    virtual void start(const PaymentFlow& paymentFlow, const QString& base64Token) = 0;
};

class YandexPayPaymentFlowDelegate {
public:
    virtual ~YandexPayPaymentFlowDelegate() = default;

    /// The screen to show the sheet over. Without one in a window nothing is paid, and the result is `Cancelled`.
    [[nodiscard]] virtual std::shared_ptr<ui::ViewController>
    yandexPayPaymentFlowPresenter(IYandexPayPaymentFlow& flow) = 0;
    virtual void yandexPayPaymentFlowDidComplete(IYandexPayPaymentFlow& flow, const YandexPayPaymentResult& result) = 0;
};

} // namespace parvelo::acquiring
