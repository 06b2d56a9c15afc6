#pragma once

#include "ParveloSDK/Navigation/Coordinator.h"
#include "ParveloSDK/Telemetry/AnalyticsParameters.h"
#include "platform/core/Error.h"

#include <QString>
#include <memory>
#include <optional>

namespace parvelo {

class CommonDIContext;
class DoubleActionViewController;

/// Closing the sheet leaves the purchase, as on every other error sheet. After too many wrong codes its other button
/// asks for a new code for the same number. Its other actions, and a swipe, end it with no result, which leaves the
/// customer free to sign in again.
enum class AuthErrorCoordinatorResult { terminateSDK, requestNewCode };

/// Tells the customer that the sign-in has failed, and offers the support chat and another number or a new code.
class AuthErrorCoordinator final : public NavigationCoordinator<AuthErrorCoordinatorResult> {
public:
    AuthErrorCoordinator(std::optional<Error> error, std::optional<QString> ssoErrorCode,
                         std::shared_ptr<CommonDIContext> di);

private:
    [[nodiscard]] std::shared_ptr<ui::ViewController> viewController() override;
    [[nodiscard]] QString text() const;
    void closeTapped();
    void callSupportTapped();
    void changePhoneTapped();
    void reportClosed(BRMAAuth callSupport);

    std::optional<Error> m_error;
    std::optional<QString> m_ssoErrorCode;
    std::shared_ptr<CommonDIContext> m_di;
    std::weak_ptr<DoubleActionViewController> m_screen;
};

} // namespace parvelo
