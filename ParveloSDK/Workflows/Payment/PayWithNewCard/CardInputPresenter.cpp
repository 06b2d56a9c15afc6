/*
 * Stands between the card screen and whoever opened it: titles the pay button when the screen
 * loads, passes the entered card to `navigation.onPay`, and answers from the stored configuration
 * whether the expiry date is compared with today.
 */
#include "ParveloSDK/Workflows/Payment/PayWithNewCard/CardInputPresenter.h"

#include "ParveloSDK/Container/CommonDIContext.h"
#include "ParveloSDK/Model/AmountFormatter.h"
#include "ParveloSDK/Model/Order/FirstPayment.h"
#include "ParveloSDK/Storage/ConfigStorage.h"
#include "ParveloSDK/Telemetry/ParveloGeneratedAnalyticsService.h"
#include "ParveloSDK/Theme/L10n.h"
#include "platform/core/Callback.h"

#include <utility>

namespace parvelo {

CardInputPresenter::CardInputPresenter(std::vector<BRKPaymentInfo> paymentInfo, std::shared_ptr<CommonDIContext> di)
    : m_paymentInfo(std::move(paymentInfo))
    , m_di(std::move(di))
{
}

void CardInputPresenter::viewDidLoad()
{
    m_di->analyticsService()->newCardPayShown(m_di->partnerPaymentConfig().partner.id);

    if (const auto screen = view.lock()) {
        const auto amount = firstPaymentAmount(m_paymentInfo);
        // Without a first payment amount the button still gets a title, one that names no sum.
        screen->setPayButtonTitle(amount ? L10n::payNow(AmountFormatter().string(*amount)) : L10n::pay());
    }
}

void CardInputPresenter::payTapped(const design::BRMCardInfo& cardInfo)
{
    callIfSet(navigation.onPay, cardInfo);
}

bool CardInputPresenter::isExpDateValidationAvailable() const
{
    const auto config = m_di->configStorage()->config();
    // No configuration, or one that leaves the flag unset, counts as false, so BNPLCardField then
    // only parses the date.
    return config && config->isExpDateValidationAvailable.value_or(false);
}

} // namespace parvelo
