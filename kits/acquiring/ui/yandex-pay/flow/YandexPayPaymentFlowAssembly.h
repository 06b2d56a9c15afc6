/*
 * Declares the maker of payment flows, through which a wallet button gets a flow to start with its
 * token.
 */
#pragma once

#include "kits/acquiring/ui/yandex-pay/flow/IYandexPayPaymentFlow.h"

#include <memory>

namespace parvelo::acquiring {

class IYandexPayPaymentSheetAssembly;

class IYandexPayPaymentFlowAssembly {
public:
    virtual ~IYandexPayPaymentFlowAssembly() = default;

    // The caller must keep both the returned flow and the delegate: the sheet refers to the flow
    // only weakly, and so does the flow to its delegate.
    [[nodiscard]] virtual std::shared_ptr<IYandexPayPaymentFlow>
    yandexPayPaymentFlow(std::weak_ptr<YandexPayPaymentFlowDelegate> delegate) const = 0;
};

class YandexPayPaymentFlowAssembly final : public IYandexPayPaymentFlowAssembly {
public:
    explicit YandexPayPaymentFlowAssembly(
        std::shared_ptr<IYandexPayPaymentSheetAssembly> yandexPayPaymentSheetAssembly);

    [[nodiscard]] std::shared_ptr<IYandexPayPaymentFlow>
    yandexPayPaymentFlow(std::weak_ptr<YandexPayPaymentFlowDelegate> delegate) const override;

private:
    std::shared_ptr<IYandexPayPaymentSheetAssembly> m_sheetAssembly;
};

} // namespace parvelo::acquiring
