#include "kits/acquiring/payments/process/AuthorizingPaymentProcess.h"

#include "kits/acquiring/api/errors/APIError.h"
#include "kits/acquiring/api/errors/KorvoError.h"
#include "kits/acquiring/api/threeds/ThreeDSURLRequestBuilder.h"
#include "kits/acquiring/payments/process/FlowCustomer.h"
#include "kits/acquiring/payments/status/PaymentStateTable.h"
#include "kits/acquiring/payments/threeds/ThreeDSAnswerError.h"
#include "kits/acquiring/payments/threeds/ThreeDSPresentationError.h"
#include "platform/core/Overloaded.h"
#include "platform/core/time/Clock.h"

namespace parvelo::acquiring {

namespace {

constexpr char uncheckedMessageVersion[] = "2.1.0";

/// How a challenge that the acquirer has opened could not be put before the customer at all, if it could not: no
/// screen to show its page or the app-based challenge on, or a page address that may not be loaded.
std::optional<QString> unshownChallenge(const Error& error)
{
    if (error.is(ThreeDSPresentationError::noPresenter) || error.is<ThreeDSURLRequestBuilder::Error>()) {
        return "the bank's page could not be shown";
    }
    if (error.is(ThreeDSPresentationError::noAppBasedController)) {
        return "the bank's challenge could not be shown in the app";
    }
    return std::nullopt;
}

/// The state that the acquirer tells of the payment in an outcome: the state read, or that which its refusal names.
std::optional<PaymentStatus> toldStatus(const Result<GetPaymentStatePayload>& outcome)
{
    if (outcome) {
        return outcome->status;
    }
    const auto* api = outcome.error().as<APIError>();
    if (!api || !api->failureError || !api->failureError->status) {
        return std::nullopt;
    }
    return paymentStatusFrom(*api->failureError->status);
}

} // namespace

void AuthorizingPaymentProcess::authorize(const QString& paymentId, std::optional<ThreeDSDeviceInfo> deviceInfo,
                                          const std::optional<QString>& checkedVersion)
{
    const auto customer = customerOptionsOf(paymentFlow());
    FinishAuthorizeData data{.paymentId = paymentId, .paymentSource = paymentSource()};
    data.infoEmail = customer ? customer->email : std::nullopt;
    data.threeDSVersion = deviceInfo ? checkedVersion : std::nullopt;
    data.deviceInfo = std::move(deviceInfo);

    const QString messageVersion = checkedVersion.value_or(uncheckedMessageVersion);
    sendPaying(paymentsService(), &IAcquiringPaymentsService::finishAuthorize, data,
               [this, messageVersion](const FinishAuthorizePayload& payload) { follow(payload, messageVersion); });
}

void AuthorizingPaymentProcess::follow(const FinishAuthorizePayload& payload, const QString& messageVersion)
{
    const auto owner = delegate();
    if (!owner) {
        return;
    }
    if (payload.rebillId) {
        setRebillId(*payload.rebillId);
    }
    const auto self = shared_from_this();
    if (!std::holds_alternative<finish_status::Done>(payload.responseStatus)
        && !std::holds_alternative<finish_status::Unknown>(payload.responseStatus)) {
        // The acquirer opened it earlier, as it handled the request: counted from now, its time-out is never judged
        // before it has passed, so that a card's refusal is never told as the challenge's end.
        m_challengeBegan = Clock::current()->uptime();
        noteChallengeBegan();
    }
    const auto onClosedPage = closedPageReport(payload.paymentState);
    const auto completion = confirmationReport(payload.paymentState);
    const Overloaded nextStep{
        [&](const finish_status::NeedConfirmation3DS& need) {
            owner->paymentProcessNeedsConfirmation3DS(self, need.data, onClosedPage, completion);
        },
        [&](const finish_status::NeedConfirmation3DSACS& need) {
            owner->paymentProcessNeedsConfirmation3DSACS(self, need.data, messageVersion, onClosedPage, completion);
        },
        [&](const finish_status::NeedConfirmation3DS2AppBased& need) {
            const auto onCancel = ifAlive(weak_from_this(), [this] { reportCancelled(); });
            owner->paymentProcessNeedsConfirmation3DS2AppBased(self, need.data, onCancel, completion);
        },
        [&](const finish_status::Done&) { report(payload.paymentState); },
        [&](const finish_status::Unknown&) { report(payload.paymentState); },
    };
    std::visit(nextStep, payload.responseStatus);
}

// A closed page ends the channel that carries the bank's result, but not the result: one that had already left the
// page, or that the issuer passes by a way of its own (the customer confirms in the bank's app), may still reach the
// acquirer for as long as the challenge lives. A payment that the acquirer still has in the challenge stays with the
// bank; one it cannot tell of is followed up as a lost answer would be.
std::function<void()> AuthorizingPaymentProcess::closedPageReport(GetPaymentStatePayload before)
{
    return ifAlive(weak_from_this(),
                   [this, before] { askAfterLostPage(before, "the customer closed the bank's page"); });
}

// The acquirer may have acted on a result whose answer was lost: reported as it stood before the challenge, the payment
// is polled until its state tells. A challenge that was never shown is a page lost from the start: the acquirer has
// opened it, and the issuer may complete it by a way of its own, so the acquirer tells what became of it.
Completion<GetPaymentStatePayload> AuthorizingPaymentProcess::confirmationReport(GetPaymentStatePayload state)
{
    return ifAlive(weak_from_this(), [this, state](const Result<GetPaymentStatePayload>& outcome) {
        const std::optional<QString> unshown = outcome ? std::nullopt : unshownChallenge(outcome.error());
        if (!outcome && outcome.error().is(ThreeDSAnswerError::lost)) {
            report(state);
        } else if (!outcome && outcome.error().is(ThreeDSPresentationError::pageNotLoaded)) {
            askAfterLostPage(state, "the bank's page did not load");
        } else if (unshown) {
            askAfterLostPage(state, *unshown);
        } else {
            reportChallengeEnd(outcome);
        }
    });
}

// The issuer may have passed its result to the acquirer by a way of its own, or may yet. A payment that the acquirer
// has moved on is reported as it stands; one still in the challenge stays with the bank, whatever the page's end was;
// one it cannot tell of may have taken money, and is followed up as a lost answer would be, so that it ends unsettled,
// and keeps its record, unless the acquirer speaks again.
void AuthorizingPaymentProcess::askAfterLostPage(const GetPaymentStatePayload& before, const QString& how)
{
    const auto onState = [this, how](const GetPaymentStatePayload& now) {
        const PaymentOutlook outlook = outlookOf(now.status, {.isPaying = true}, Clock::current()->uptime());
        if (now.status == PaymentStatus::checking3ds && outlook.money == PaymentMoney::mayMove) {
            report(std::unexpected(ChallengeWithTheBankError{now.paymentId, how}));
        } else {
            reportChallengeEnd(now);
        }
    };
    const auto onFailure = [this, before](const Error& /*lookError*/) { report(before); };
    send(paymentsService(), &IAcquiringPaymentsService::getPaymentState, {before.paymentId}, onState, onFailure);
}

// The acquirer ends a challenge that its result did not reach in time as REJECTED, and says so of every result that
// comes later. Once the challenge's time has passed since it was opened, such a rejection is that end: the card was not
// at fault, nor did the issuer refuse it. A refusal that names no state is told as it is.
void AuthorizingPaymentProcess::reportChallengeEnd(const Result<GetPaymentStatePayload>& outcome)
{
    const bool hasTimedOut = m_challengeBegan && Clock::current()->uptime() - *m_challengeBegan >= challengeTimeout;
    if (!hasTimedOut || toldStatus(outcome) != PaymentStatus::rejected) {
        report(outcome);
        return;
    }
    const Error cause = outcome ? Error(KorvoError{KorvoError::Code::rejected}) : outcome.error();
    report(std::unexpected(ChallengeTimedOutError{*paymentId(), cause}));
}

} // namespace parvelo::acquiring
