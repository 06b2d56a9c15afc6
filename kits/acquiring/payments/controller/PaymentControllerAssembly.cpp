/*
 * Builds payment controllers that share one SDK object and one configuration, while the process
 * factory, the browser and the status service are made anew for each, so that controllers do not
 * share a running payment or its polling.
 */
#include "kits/acquiring/payments/controller/PaymentControllerAssembly.h"

#include "kits/acquiring/api/AcquiringSdk.h"
#include "kits/acquiring/payments/status/PaymentStatusUpdateService.h"

namespace parvelo::acquiring {

namespace {

constexpr Seconds statusRequestInterval{3};

} // namespace

PaymentControllerAssembly::PaymentControllerAssembly(std::shared_ptr<AcquiringSdk> coreSDK,
                                                     UISDKConfiguration uiSDKConfiguration, ScreensFactory makeScreens)
    : m_coreSDK(std::move(coreSDK))
    , m_uiSDKConfiguration(std::move(uiSDKConfiguration))
    , m_makeScreens(std::move(makeScreens))
{
}

std::shared_ptr<PaymentController> PaymentControllerAssembly::paymentController() const
{
    // The SDK is dereferenced here, so the assembly must have been given one that is not null.
    const auto challengeService = m_uiSDKConfiguration.makeWebViewAuthChallengeService(*m_coreSDK);
    auto statusUpdateService = std::make_unique<PaymentStatusUpdateService>(
        PaymentStatusService(m_coreSDK), statusRequestInterval, m_uiSDKConfiguration.paymentStatusRetriesCount,
        m_uiSDKConfiguration.paymentStatusPollingTime);
    // With no screens factory both screens stay null: the controller then fails app-based
    // challenges and reports a refused charge without offering another payment.
    return PaymentController::make({
        .paymentFactory =
            std::make_unique<PaymentFactory>(m_coreSDK, m_coreSDK, payingWindow(m_coreSDK->requestTimeLimit())),
        .threeDSBrowser = std::make_unique<ThreeDSBrowser>(m_coreSDK->threeDSFacade(), challengeService),
        .paymentStatusUpdateService = std::move(statusUpdateService),
        .screens = m_makeScreens ? m_makeScreens() : PaymentControllerScreens(),
    });
}

} // namespace parvelo::acquiring
