/*
 * Runs one payment at a time: it asks the delegate for a screen, presents a payment sheet over it,
 * and passes the sheet's result back to the delegate.
 */
#include "kits/acquiring/ui/yandex-pay/flow/YandexPayPaymentFlow.h"

#include "platform/ui/screens/ViewController.h"

#include <utility>

namespace parvelo::acquiring {

YandexPayPaymentFlow::YandexPayPaymentFlow(
    std::shared_ptr<IYandexPayPaymentSheetAssembly> yandexPayPaymentSheetAssembly,
    std::weak_ptr<YandexPayPaymentFlowDelegate> delegate)
    : m_sheetAssembly(std::move(yandexPayPaymentSheetAssembly))
    , m_delegate(std::move(delegate))
{
}

void YandexPayPaymentFlow::start(const PaymentFlow& paymentFlow, const QString& base64Token)
{
    const auto delegate = m_delegate.lock();
    if (!delegate || m_isPaying) {
        return;
    }
    const auto presenter = delegate->yandexPayPaymentFlowPresenter(*this);
    if (!presenter || !presenter->window()) {
        delegate->yandexPayPaymentFlowDidComplete(*this, yandex_pay_result::Cancelled{});
        return;
    }
    // Set before presenting, so that a start made during the presentation is already refused.
    m_isPaying = true;
    // The sheet gets a weak reference, which is empty unless a shared_ptr owns the flow; the
    // result would then be lost and m_isPaying would stay set.
    presenter->present(m_sheetAssembly->yandexPayPaymentSheet(paymentFlow, base64Token, weak_from_this()), true);
}

void YandexPayPaymentFlow::yandexPayPaymentSheetDidComplete(const YandexPayPaymentResult& result)
{
    // Cleared before the delegate is told, so that it can start another payment from within its
    // callback.
    m_isPaying = false;
    if (const auto delegate = m_delegate.lock()) {
        delegate->yandexPayPaymentFlowDidComplete(*this, result);
    }
}

} // namespace parvelo::acquiring
