#include "kits/acquiring/ui/cards/data/CardAttachment.h"

#include "kits/acquiring/payments/threeds/ThreeDSCompInd.h"
#include "platform/core/Callback.h"
#include "platform/core/dispatch/OnMainQueue.h"

#include <utility>

namespace parvelo::acquiring {

namespace {

constexpr char versionWithoutCheck[] = "1.0.0";

bool needsVersionCheck(PaymentCardCheckType checkType)
{
    return checkType == PaymentCardCheckType::check3DS || checkType == PaymentCardCheckType::hold3DS;
}

} // namespace

CardAttachment::CardAttachment(std::shared_ptr<AcquiringSdk> coreSDK, AddCardOptions options, AddCardHandlers handlers,
                               Completion<Outcome> completion)
    : m_coreSDK(std::move(coreSDK))
    , m_options(std::move(options))
    , m_handlers(std::move(handlers))
    , m_completion(std::move(completion))
    , m_messageVersion(versionWithoutCheck)
{
}

template <class Value>
Completion<Value> CardAttachment::then(void (CardAttachment::*step)(const Value&))
{
    return onMainQueue([self = shared_from_this(), step](const Result<Value>& result) {
        if (result) {
            std::invoke(step, *self, *result);
        } else {
            self->finish(std::unexpected(result.error()));
        }
    });
}

void CardAttachment::start(const QString& customerKey)
{
    m_coreSDK->addCard({.checkType = m_options.checkType, .customerKey = customerKey},
                       then(&CardAttachment::cardAdded));
}

void CardAttachment::cardAdded(const AddCardPayload& payload)
{
    m_requestKey = payload.requestKey;
    if (!needsVersionCheck(m_options.checkType)) {
        attach(std::nullopt);
    } else if (payload.paymentId) {
        const payment_source::CardNumber card{m_options.pan, m_options.validThru, m_options.cvc};
        m_coreSDK->check3DSVersion({*payload.paymentId, card}, then(&CardAttachment::versionChecked));
    } else {
        finish(std::unexpected(AddCardError::missingPaymentId));
    }
}

void CardAttachment::versionChecked(const Check3DSVersionPayload& payload)
{
    m_messageVersion = payload.version;
    if (!payload.tdsServerTransID || !payload.threeDSMethodURL) {
        attach(std::nullopt);
        return;
    }
    callIfSet(m_handlers.checkDeviceHandler, *payload.tdsServerTransID, *payload.threeDSMethodURL);
    attach(m_coreSDK->threeDSFacade().buildDeviceInfoProvider().createDeviceInfo(ThreeDSCompInd::completed));
}

void CardAttachment::attach(std::optional<ThreeDSDeviceInfo> deviceInfo)
{
    const AddCardOptions card = std::exchange(m_options, {});
    const AttachCardData data{card.pan, card.validThru, card.cvc, m_requestKey, std::move(deviceInfo)};
    m_coreSDK->attachCard(data, then(&CardAttachment::cardAttached));
}

void CardAttachment::cardAttached(const AttachCardPayload& payload)
{
    m_cardId = payload.cardId;
    const AddCardHandlers handlers = std::exchange(m_handlers, {});
    handlers.confirmationHandler(payload, m_messageVersion, then(&CardAttachment::confirmationEnded));
}

void CardAttachment::confirmationEnded(const AddCardConfirmation& confirmation)
{
    finish(Outcome{m_cardId, confirmation});
}

void CardAttachment::finish(Result<Outcome> outcome)
{
    m_handlers = {};
    callOnce(m_completion, std::move(outcome));
}

} // namespace parvelo::acquiring
