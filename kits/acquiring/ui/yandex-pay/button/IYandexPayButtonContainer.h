#pragma once

#include "kits/acquiring/api/payment/PaymentFlow.h"
#include "kits/acquiring/ui/yandex-pay/YandexPayPaymentResult.h"
#include "platform/ui/drawing/Appearance.h"

#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace parvelo::ui {
class ViewController;
}

namespace parvelo::acquiring {

/// The Yandex Pay button, which the merchant's application builds over the wallet's own library.
class IYandexPayButtonContainer {
public:
    virtual ~IYandexPayButtonContainer() = default;

    /// For the merchant to place.
    [[nodiscard]] virtual QWidget* view() = 0;

    /// None follows the surroundings.
    virtual void setAppearance(std::optional<ui::Appearance> appearance) = 0;
    virtual void setLoaderVisible(bool visible) = 0;
    virtual void setEnabled(bool enabled) = 0;
};

/// The merchant's screen that holds the button.
class YandexPayButtonContainerDelegate {
public:
    virtual ~YandexPayButtonContainerDelegate() = default;

    /// The button has been tapped. Answer with the payment to make, or with none to make no payment.
    virtual void yandexPayButtonContainerDidRequestPayment(IYandexPayButtonContainer& container,
                                                           std::function<void(std::optional<PaymentFlow>)> answer) = 0;
    /// The screen to show the wallet and the payment's sheet over.
    [[nodiscard]] virtual std::shared_ptr<ui::ViewController>
    yandexPayButtonContainerPresenter(IYandexPayButtonContainer& container) = 0;
    /// The wallet has given a token, and the payment begins.
    virtual void yandexPayButtonContainerDidStartPayment(IYandexPayButtonContainer& container) = 0;
    virtual void yandexPayButtonContainerDidComplete(IYandexPayButtonContainer& container,
                                                     const YandexPayPaymentResult& result) = 0;
};

} // namespace parvelo::acquiring
