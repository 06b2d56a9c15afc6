#pragma once

#include "kits/acquiring/ui/yandex-pay/YandexPayPaymentResult.h"

namespace parvelo::acquiring {

class IYandexPayPaymentSheetOutput {
public:
    virtual ~IYandexPayPaymentSheetOutput() = default;

    /// Called once, after the sheet has closed.
    virtual void yandexPayPaymentSheetDidComplete(const YandexPayPaymentResult& result) = 0;
};

} // namespace parvelo::acquiring
