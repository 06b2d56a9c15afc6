/*
 * Declares the step that gives a button factory only for a terminal that offers Yandex Pay, and
 * the error for one that does not. The implementation gets the method from its method provider and
 * hands it to the caller's initializer, together with the flow assembly that the buttons pay
 * through.
 */
#pragma once

#include "kits/acquiring/ui/yandex-pay/button/IYandexPayButtonContainerFactory.h"
#include "kits/acquiring/ui/yandex-pay/button/YandexPayMethodProvider.h"
#include "platform/core/Error.h"

#include <memory>

namespace parvelo::acquiring {

// Reported when the terminal has answered without the method; an error of the request reaches the
// completion as it is.
enum class YandexPayError { notOfferedByTerminal };

// The code is the enumerator's numeric value, so reordering the enumerators changes the reported
// codes.
[[nodiscard]] ErrorInfo errorInfo(YandexPayError error);

class IYandexPayButtonContainerFactoryProvider {
public:
    using Factory = std::shared_ptr<IYandexPayButtonContainerFactory>;

    virtual ~IYandexPayButtonContainerFactoryProvider() = default;

    /// Runs the initializer, on the main queue, if the terminal offers Yandex Pay. Completes there too.
    virtual void
    yandexPayButtonContainerFactory(std::shared_ptr<IYandexPayButtonContainerFactoryInitializer> initializer,
                                    Completion<Factory> completion) = 0;
};

class YandexPayButtonContainerFactoryProvider final : public IYandexPayButtonContainerFactoryProvider {
public:
    YandexPayButtonContainerFactoryProvider(std::shared_ptr<IYandexPayPaymentFlowAssembly> flowAssembly,
                                            std::shared_ptr<IYandexPayMethodProvider> methodProvider);

    void yandexPayButtonContainerFactory(std::shared_ptr<IYandexPayButtonContainerFactoryInitializer> initializer,
                                         Completion<Factory> completion) override;

private:
    std::shared_ptr<IYandexPayPaymentFlowAssembly> m_flowAssembly;
    std::shared_ptr<IYandexPayMethodProvider> m_methodProvider;
};

} // namespace parvelo::acquiring
