/*
 * Builds a payment sheet from its parts: a payment controller, a provider for its 3-D Secure
 * screens, a presenter and the common sheet's content, returned inside a pullable container. The
 * parts are first made, each from those it needs, and then joined by references back.
 */
#include "kits/acquiring/ui/yandex-pay/sheet/YandexPayPaymentSheetAssembly.h"

#include "kits/acquiring/ui/presentation/common-sheet/CommonSheetViewController.h"
#include "kits/acquiring/ui/presentation/pullable/PullableContainerViewController.h"
#include "kits/acquiring/ui/yandex-pay/sheet/YandexPayPaymentSheetPresenter.h"
#include "kits/acquiring/ui/yandex-pay/sheet/YandexPayPaymentSheetUIProvider.h"

#include <utility>

namespace parvelo::acquiring {

YandexPayPaymentSheetAssembly::YandexPayPaymentSheetAssembly(
    std::shared_ptr<IPaymentControllerAssembly> paymentControllerAssembly)
    : m_paymentControllerAssembly(std::move(paymentControllerAssembly))
{
}

std::shared_ptr<ui::ViewController>
YandexPayPaymentSheetAssembly::yandexPayPaymentSheet(const PaymentFlow& paymentFlow, const QString& base64Token,
                                                     std::weak_ptr<IYandexPayPaymentSheetOutput> output) const
{
    const auto paymentController = m_paymentControllerAssembly->paymentController();
    const auto uiProvider = std::make_shared<YandexPayPaymentSheetUIProvider>();
    const auto presenter = std::make_shared<YandexPayPaymentSheetPresenter>(paymentController, uiProvider, paymentFlow,
                                                                            base64Token, std::move(output));
    const auto content = std::make_shared<CommonSheetViewController>(presenter);
    // The content is made from the presenter, so the way back can be set only now. Both view links
    // are weak, and neither keeps the content alive.
    presenter->view = content;
    uiProvider->view = content;
    // The delegate and the UI provider must be in place before the sheet is presented, because the
    // presenter starts the payment as soon as its view loads.
    paymentController->setDelegate(presenter);
    paymentController->setUIProvider(uiProvider);
    return std::make_shared<PullableContainerViewController>(content);
}

} // namespace parvelo::acquiring
