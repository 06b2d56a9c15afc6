#pragma once

#include "kits/acquiring/payments/controller/PaymentController.h"
#include "kits/acquiring/payments/controller/PaymentControllerScreens.h"
#include "kits/acquiring/payments/controller/UISDKConfiguration.h"

#include <functional>
#include <memory>

namespace parvelo::acquiring {

class AcquiringSdk;

class IPaymentControllerAssembly {
public:
    virtual ~IPaymentControllerAssembly() = default;

    /// A new controller on every call. The caller sets its UI provider, delegate and data source.
    [[nodiscard]] virtual std::shared_ptr<PaymentController> paymentController() const = 0;
};

class PaymentControllerAssembly final : public IPaymentControllerAssembly {
public:
    /// Called once for each controller, which may outlive the assembly and whoever made it.
    using ScreensFactory = std::function<PaymentControllerScreens()>;

    PaymentControllerAssembly(std::shared_ptr<AcquiringSdk> coreSDK, UISDKConfiguration uiSDKConfiguration,
                              ScreensFactory makeScreens = {});

    [[nodiscard]] std::shared_ptr<PaymentController> paymentController() const override;

private:
    std::shared_ptr<AcquiringSdk> m_coreSDK;
    UISDKConfiguration m_uiSDKConfiguration;
    ScreensFactory m_makeScreens;
};

} // namespace parvelo::acquiring
