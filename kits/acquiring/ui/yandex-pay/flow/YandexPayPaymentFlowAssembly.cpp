/*
 * Makes a new payment flow for each call, all of them sharing the sheet assembly given at
 * construction.
 */
#include "kits/acquiring/ui/yandex-pay/flow/YandexPayPaymentFlowAssembly.h"

#include "kits/acquiring/ui/yandex-pay/flow/YandexPayPaymentFlow.h"

#include <utility>

namespace parvelo::acquiring {

YandexPayPaymentFlowAssembly::YandexPayPaymentFlowAssembly(
    std::shared_ptr<IYandexPayPaymentSheetAssembly> yandexPayPaymentSheetAssembly)
    : m_sheetAssembly(std::move(yandexPayPaymentSheetAssembly))
{
}

std::shared_ptr<IYandexPayPaymentFlow>
YandexPayPaymentFlowAssembly::yandexPayPaymentFlow(std::weak_ptr<YandexPayPaymentFlowDelegate> delegate) const
{
    // Shared ownership is required, as the flow hands a sheet a weak reference to itself.
    return std::make_shared<YandexPayPaymentFlow>(m_sheetAssembly, std::move(delegate));
}

} // namespace parvelo::acquiring
