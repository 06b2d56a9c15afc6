/*
 * Turns the terminal's Yandex Pay settings into a button factory. The method provider is asked
 * first, its answer is moved to the main queue, and the initializer runs there with the flow
 * assembly. A failed request or a missing method completes with an error before the initializer is
 * used.
 */
#include "kits/acquiring/ui/yandex-pay/button/YandexPayButtonContainerFactoryProvider.h"

#include "platform/core/Callback.h"
#include "platform/core/dispatch/OnMainQueue.h"

#include <utility>

namespace parvelo::acquiring {

ErrorInfo errorInfo(YandexPayError error)
{
    return {.domain = "YandexPayError", .code = std::to_underlying(error)};
}

YandexPayButtonContainerFactoryProvider::YandexPayButtonContainerFactoryProvider(
    std::shared_ptr<IYandexPayPaymentFlowAssembly> flowAssembly,
    std::shared_ptr<IYandexPayMethodProvider> methodProvider)
    : m_flowAssembly(std::move(flowAssembly))
    , m_methodProvider(std::move(methodProvider))
{
}

void YandexPayButtonContainerFactoryProvider::yandexPayButtonContainerFactory(
    std::shared_ptr<IYandexPayButtonContainerFactoryInitializer> initializer, Completion<Factory> completion)
{
    // Captures shares of what it needs instead of this object, so the provider may be released
    // while the answer is pending.
    const auto initialize = [flowAssembly = m_flowAssembly, initializer = std::move(initializer),
                             completion = std::move(completion)](const Result<std::optional<YandexPayMethod>>& method) {
        if (!method) {
            callIfSet(completion, std::unexpected(method.error()));
        } else if (!method->has_value()) {
            // The request itself succeeded here, so this error is distinct from the one passed on
            // above.
            callIfSet(completion, std::unexpected(YandexPayError::notOfferedByTerminal));
        } else {
            callIfSet(completion, initializer->initializeButtonFactory(method->value(), flowAssembly));
        }
    };
    m_methodProvider->provideMethod(onMainQueue(initialize));
}

} // namespace parvelo::acquiring
