#pragma once

#include "kits/acquiring/api/terminal/YandexPayMethod.h"
#include "kits/acquiring/ui/yandex-pay/button/IYandexPayButtonContainer.h"
#include "kits/acquiring/ui/yandex-pay/flow/YandexPayPaymentFlowAssembly.h"
#include "platform/core/Result.h"

#include <memory>

namespace parvelo::acquiring {

class IYandexPayButtonContainerFactory {
public:
    virtual ~IYandexPayButtonContainerFactory() = default;

    [[nodiscard]] virtual std::shared_ptr<IYandexPayButtonContainer>
    createButtonContainer(std::weak_ptr<YandexPayButtonContainerDelegate> delegate) = 0;
};

/// Supplied by the merchant's application, which links the wallet's library; the kit does not.
class IYandexPayButtonContainerFactoryInitializer {
public:
    virtual ~IYandexPayButtonContainerFactoryInitializer() = default;

    /// Sets the wallet up for the terminal. Its buttons pay by starting a flow of the assembly with their token.
    [[nodiscard]] virtual Result<std::shared_ptr<IYandexPayButtonContainerFactory>>
    initializeButtonFactory(const YandexPayMethod& method,
                            std::shared_ptr<IYandexPayPaymentFlowAssembly> flowAssembly) = 0;
};

} // namespace parvelo::acquiring
