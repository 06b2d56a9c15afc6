/*
 * Declares the maker of the Yandex Pay payment sheet. The caller supplies what to pay, the
 * wallet's token and an output, and gets a screen that only needs presenting; the result goes to
 * the output later.
 */
#pragma once

#include "kits/acquiring/api/payment/PaymentFlow.h"
#include "kits/acquiring/payments/controller/PaymentControllerAssembly.h"
#include "kits/acquiring/ui/yandex-pay/sheet/IYandexPayPaymentSheetOutput.h"

#include <QString>
#include <memory>

namespace parvelo::ui {
class ViewController;
}

namespace parvelo::acquiring {

class IYandexPayPaymentSheetAssembly {
public:
    virtual ~IYandexPayPaymentSheetAssembly() = default;

    /// A sheet that starts paying when it is presented.
    [[nodiscard]] virtual std::shared_ptr<ui::ViewController>
    yandexPayPaymentSheet(const PaymentFlow& paymentFlow, const QString& base64Token,
                          std::weak_ptr<IYandexPayPaymentSheetOutput> output) const = 0;
};

class YandexPayPaymentSheetAssembly final : public IYandexPayPaymentSheetAssembly {
public:
    explicit YandexPayPaymentSheetAssembly(std::shared_ptr<IPaymentControllerAssembly> paymentControllerAssembly);

    // Nothing about a sheet is kept here between calls. The output is not kept alive either, and
    // one released before the result comes is not told.
    [[nodiscard]] std::shared_ptr<ui::ViewController>
    yandexPayPaymentSheet(const PaymentFlow& paymentFlow, const QString& base64Token,
                          std::weak_ptr<IYandexPayPaymentSheetOutput> output) const override;

private:
    // Asked for a payment controller each time a sheet is made.
    std::shared_ptr<IPaymentControllerAssembly> m_paymentControllerAssembly;
};

} // namespace parvelo::acquiring
