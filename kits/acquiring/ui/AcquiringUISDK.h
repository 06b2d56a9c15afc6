#pragma once

#include "kits/acquiring/api/configuration/AcquiringSdkConfiguration.h"
#include "kits/acquiring/api/errors/AcquiringSdkError.h"
#include "kits/acquiring/payments/controller/PaymentControllerAssembly.h"
#include "kits/acquiring/ui/configuration/KorvoUIStyle.h"
#include "platform/core/Result.h"

#include <memory>

namespace parvelo::acquiring {

class AcquiringSdk;

/// The facade of the acquiring kit's user interface, for one terminal. It lives on the main queue.
class AcquiringUISDK final {
public:
    /// Over a core of its own; fails if the configuration gives none.
    [[nodiscard]] static Result<std::shared_ptr<AcquiringUISDK>, AcquiringSdkError>
    make(const AcquiringSdkConfiguration& coreSDKConfiguration, const UISDKConfiguration& uiSDKConfiguration,
         const KorvoUIStyle& style);

    AcquiringUISDK(std::shared_ptr<AcquiringSdk> acquiringSdk, const AcquiringSdkConfiguration& coreSDKConfiguration,
                   const UISDKConfiguration& uiSDKConfiguration, KorvoUIStyle style);

    [[nodiscard]] const std::shared_ptr<AcquiringSdk>& acquiringSdk() const { return m_acquiringSdk; }
    [[nodiscard]] const KorvoUIStyle& style() const { return m_style; }
    [[nodiscard]] const std::shared_ptr<ITDSController>& tdsController() const { return m_tdsController; }
    /// Its controllers do not need this facade to stay alive.
    [[nodiscard]] const std::shared_ptr<IPaymentControllerAssembly>& paymentControllerAssembly() const
    {
        return m_paymentControllerAssembly;
    }

private:
    std::shared_ptr<AcquiringSdk> m_acquiringSdk;
    KorvoUIStyle m_style;
    std::shared_ptr<ITDSController> m_tdsController;
    std::shared_ptr<IPaymentControllerAssembly> m_paymentControllerAssembly;
};

} // namespace parvelo::acquiring
