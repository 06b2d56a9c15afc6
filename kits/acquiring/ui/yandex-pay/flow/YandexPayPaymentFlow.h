/*
 * Declares the flow that stands between its delegate, which gives the screen and hears the result,
 * and the sheet, which reports to the flow as its output.
 */
#pragma once

#include "kits/acquiring/ui/yandex-pay/flow/IYandexPayPaymentFlow.h"
#include "kits/acquiring/ui/yandex-pay/sheet/YandexPayPaymentSheetAssembly.h"

#include <memory>

namespace parvelo::acquiring {

class YandexPayPaymentFlow final : public IYandexPayPaymentFlow,
                                   public IYandexPayPaymentSheetOutput,
                                   public std::enable_shared_from_this<YandexPayPaymentFlow> {
public:
    YandexPayPaymentFlow(std::shared_ptr<IYandexPayPaymentSheetAssembly> yandexPayPaymentSheetAssembly,
                         std::weak_ptr<YandexPayPaymentFlowDelegate> delegate);

    void start(const PaymentFlow& paymentFlow, const QString& base64Token) override;
    void yandexPayPaymentSheetDidComplete(const YandexPayPaymentResult& result) override;

private:
    std::shared_ptr<IYandexPayPaymentSheetAssembly> m_sheetAssembly;
    // Once the delegate is gone, start does nothing and a result is dropped.
    std::weak_ptr<YandexPayPaymentFlowDelegate> m_delegate;
    // True from just before the sheet is presented until it reports its result.
    bool m_isPaying = false;
};

} // namespace parvelo::acquiring
