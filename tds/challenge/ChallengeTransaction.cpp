/*
 * Drives a challenge through its phases: `doChallenge` opens the channel and sends the first
 * request, each answer leads to a screen or to the end, and each accepted cardholder action sends
 * the next request. The phase is the guard for all of this: it drops actions that come at the
 * wrong time and answers that come too late. State is changed on the main queue; only the reading
 * of an answer runs in the background, on copies. The ways to finish meet in `end`, which stops
 * the timers and leaves the dismissal and the report to `conclude`.
 */
#include "tds/challenge/ChallengeTransaction.h"

#include "platform/core/Lifetime.h"
#include "platform/core/dispatch/DispatchQueue.h"
#include "platform/core/encoding/Uuid.h"
#include "platform/store/DeviceIdentifier.h"
#include "tds/errors/SdkError.h"
#include "tds/exchange/LogoLoading.h"
#include "tds/messages/TransStatus.h"

#include <chrono>
#include <cstdio>
#include <utility>

namespace parvelo::tds {

namespace {

// Allowed for one exchange, from sending the request until its answer has been read; the
// challenge's own timer runs alongside.
constexpr std::chrono::seconds cResTimeout{10};
constexpr auto runtimeErrorCode = "-1";

/// Floating point, so that no timeout overflows.
using Minutes = std::chrono::duration<double, std::chrono::minutes::period>;

QString currentSdkAppID()
{
    const auto identifier = store::deviceIdentifier();
    return identifier ? uuidString(*identifier) : QString();
}

// A missing answer is a runtime error with the protocol's timeout code, whereas the expiry of the
// whole challenge is reported through `timedout`.
void reportCResTimeout(ChallengeStatusReceiver& receiver)
{
    const auto error = TdsError::fromCode(TdsError::transactionTimedOut);
    receiver.runtimeError({QString::number(error.code), error.description});
}

// Posted to the queue so that the receiver is not called from inside `doChallenge`. The challenge
// that is already running and its receiver are left alone.
void refuseSecondChallenge(std::shared_ptr<ChallengeStatusReceiver> receiver)
{
    DispatchQueue::main().async([receiver = std::move(receiver)] {
        if (receiver) {
            receiver->runtimeError({runtimeErrorCode, "Can not start a second challenge in one transaction."});
        }
    });
}

QByteArray encode(const Erro& erro)
{
    return Json(erro).serialize();
}

/// Told the ACS in place of a request that the counter's three digits cannot number.
TdsError counterUsedUp()
{
    return {TdsError::permanentSystemFailure, "Permanent system failure.",
            "sdkCounterStoA has no number left for another request."};
}

} // namespace

ChallengeTransaction::ChallengeTransaction(QString deviceData, QString sdkReferenceNum, KeysContainer keysContainer,
                                           std::shared_ptr<IChallengePresentation> presentation,
                                           std::int64_t firstCounter)
    : m_deviceData(std::move(deviceData))
    , m_sdkAppID(currentSdkAppID())
    , m_sdkReferenceNum(std::move(sdkReferenceNum))
    , m_keysContainer(std::move(keysContainer))
    , m_presentation(std::move(presentation))
    , m_context{.sdkTransID = makeUuidString().toLower(), .firstCounter = firstCounter}
{
}

ChallengeTransaction::~ChallengeTransaction()
{
    std::puts("Transaction deinit");
}

Result<AuthenticationRequestParameters> ChallengeTransaction::getAuthenticationRequestParameters()
{
    return mapValue(m_keysContainer.getSdkEphemeralPublicKey(), [this](const QString& publicKey) {
        return AuthenticationRequestParameters(m_deviceData, m_context.sdkTransID, m_sdkAppID, m_sdkReferenceNum,
                                               publicKey);
    });
}

void ChallengeTransaction::doChallenge(ChallengeParameters challengeParameters,
                                       std::shared_ptr<ChallengeStatusReceiver> receiver, std::int64_t timeout)
{
    // `nibPresentRoot` leaves this phase too once it has shown a screen, so a real challenge is
    // refused after a trial one.
    if (m_phase != Phase::created) {
        refuseSecondChallenge(std::move(receiver));
        return;
    }
    m_phase = Phase::awaitingAcs;
    m_context.challengeParameters = std::move(challengeParameters);
    m_receiver = std::move(receiver);
    // The time counts from this call, so it includes the opening of the channel: a timeout of 5
    // gives 300 seconds. The weak reference keeps the timer from prolonging the transaction's
    // life.
    m_challengeTimer.startOnce(Minutes(timeout),
                               ifAlive(weak_from_this(), [this] { endTimedOut(&ChallengeStatusReceiver::timedout); }));
    DispatchQueue::main().async([self = shared_from_this()] { self->start(); });
}

std::shared_ptr<ProgressDialog> ChallengeTransaction::getProgressView()
{
    return m_presentation->makeProgressView();
}

void ChallengeTransaction::nibPresentRoot(const QByteArray& cResData)
{
    const auto cRes = CRes::decode(cResData);
    if (cRes && m_phase == Phase::created) {
        presentChallengeRoot(*cRes, {});
    }
}

void ChallengeTransaction::sendChallengeData(const QString& data)
{
    sendCReq({.challengeDataEntry = data}, "Can not send challengeData: ");
}

void ChallengeTransaction::resendChallenge()
{
    sendCReq({.resendChallenge = YesNoSelector::Y}, "Can not resend otp: ");
}

void ChallengeTransaction::sendOobContinue()
{
    sendCReq({.oobContinue = true}, "Can not send sendOobContinue request: ");
}

void ChallengeTransaction::sendHtmlChallengeData(const QString& formData)
{
    sendCReq({.challengeHTMLDataEntry = formData}, "Can not send htmlChallengeData: ");
}

void ChallengeTransaction::sendCancel()
{
    // Unlike `sendCReq`, this stops only for an ended challenge, so the cardholder can cancel
    // while an answer is awaited.
    if (m_phase == Phase::ended) {
        return;
    }
    // With no number left, the ACS gets an error message in place of the cancel request, but the
    // host is still told of a cancellation.
    if (!m_context.advanceCounter()) {
        end(&ChallengeStatusReceiver::cancelled, toOptional(mapValue(m_context.makeErro(counterUsedUp()), encode)));
        return;
    }
    const auto data = makeCReqData({.challengeCancel = ChallengeCancelationInd::CARDHOLDER_SELECTED_CANCEL});
    if (!data) {
        endWithError(data.error(), "Can not send cancel CReq: ");
        return;
    }
    end(&ChallengeStatusReceiver::cancelled, *data);
}

void ChallengeTransaction::endWithRuntimeError(const QString& message)
{
    end([message](ChallengeStatusReceiver& receiver) { receiver.runtimeError({runtimeErrorCode, message}); });
}

void ChallengeTransaction::start()
{
    // The challenge may have ended between `doChallenge` and this queued call, for example because
    // its timer fired.
    if (m_phase == Phase::ended) {
        return;
    }
    // This must precede `exchange`, which uses the HTTP client without a check. If it fails there
    // is no client, and `end` reports without sending anything.
    if (const auto opened = openChannel(); !opened) {
        endWithError(opened.error(), "Can not get acsUrlString from AcsSignedContent: ");
        return;
    }
    // The counter is not advanced here, so the first request goes out under `firstCounter`; later
    // ones advance it before they are built.
    const auto data = makeCReqData({});
    if (!data) {
        endWithError(data.error(), "Can not get init CReq data: ");
        return;
    }
    exchange(*data);
}

Result<void> ChallengeTransaction::openChannel()
{
    const auto signedContent = m_context.challengeParameters.getAcsSignedContent();
    if (!signedContent) {
        return std::unexpected(signedContent.error());
    }
    const auto acsUrl = m_keysContainer.verifyAcsSignedContent(*signedContent, m_sdkReferenceNum);
    if (!acsUrl) {
        return std::unexpected(acsUrl.error());
    }
    m_httpClient = std::make_shared<HttpClient>(*acsUrl);
    return {};
}

Result<QByteArray> ChallengeTransaction::makeCReqData(CReq cReq) const
{
    const auto complete = m_context.completeCReq(std::move(cReq));
    if (!complete) {
        return std::unexpected(complete.error());
    }
    return m_keysContainer.encryptCReq(Json(*complete).serialize(), complete->acsTransID);
}

void ChallengeTransaction::sendCReq(CReq cReq, const QString& failurePrefix)
{
    // Drops an action while another is under way, such as a second tap on a button, so that one
    // answer belongs to one request.
    if (m_phase != Phase::awaitingCardholder) {
        return;
    }
    if (!m_context.advanceCounter()) {
        const auto erro = m_context.makeErro(counterUsedUp());
        if (!erro) {
            endWithError(erro.error(), failurePrefix);
            return;
        }
        endWithProtocolError(*erro, false);
        return;
    }
    // The steps of `makeCReqData` are repeated here because a failure to encrypt is reported with
    // a prefix of its own.
    const auto complete = m_context.completeCReq(std::move(cReq));
    if (!complete) {
        endWithError(complete.error(), failurePrefix);
        return;
    }
    const auto data = m_keysContainer.encryptCReq(Json(*complete).serialize(), complete->acsTransID);
    if (!data) {
        endWithError(data.error(), "Can not encrypt CReq: ");
        return;
    }
    // Set before sending, so that a further action is dropped from now on.
    // `showNextChallengeScreen` undoes both this and the waiting state.
    m_phase = Phase::awaitingAcs;
    m_presentation->setAwaitingAnswer(true);
    exchange(*data);
}

void ChallengeTransaction::exchange(const QByteArray& cReqData)
{
    m_cResTimer.startOnce(cResTimeout, ifAlive(weak_from_this(), [this] { endTimedOut(reportCResTimeout); }));
    // Decrypting, unpacking and parsing an answer is left to a background queue, so that the screens go on meanwhile.
    // The transaction goes back to the main queue with the result, which is the last to let go of it.
    const auto read = [keys = m_keysContainer, context = m_context](std::shared_ptr<ChallengeTransaction> self,
                                                                    const HttpAnswer& answer) {
        // The answer is read while this capture is initialised, so still on the background queue.
        // It uses the keys and context as they were at sending, whatever the main queue does to
        // the members meanwhile.
        DispatchQueue::main().async([self = std::move(self), result = CReqSendingResult::read(answer, keys, context)] {
            // Checked again, since a cancel or a timeout may have ended the challenge during the
            // reading.
            if (self->m_phase != Phase::ended) {
                self->m_cResTimer.stop();
                self->handleCReqSendingResult(result);
            }
        });
    };
    m_httpClient->send(cReqData, [self = shared_from_this(), read](const HttpAnswer& answer) {
        if (self->m_phase != Phase::ended) {
            DispatchQueue::global().async([self, read, answer]() mutable { read(std::move(self), answer); });
        }
    });
}

void ChallengeTransaction::handleCReqSendingResult(const CReqSendingResult& result)
{
    // The order matters: errors come before any response, and the answer to the first request goes
    // to the first screen without a look at its `transStatus`. Only later answers can complete the
    // challenge.
    if (result.erro) {
        endWithProtocolError(*result.erro, result.receivedError);
    } else if (!result.cres) {
        endWithRuntimeError(result.errorDescription);
    } else if (m_context.isFirstRequest()) {
        loadImagesAndPresent(*result.cres);
    } else if (result.cres->transStatus) {
        endCompleted(*result.cres->transStatus);
    } else {
        showNextChallengeScreen(*result.cres);
    }
}

void ChallengeTransaction::loadImagesAndPresent(const CRes& cRes)
{
    // The answer timer is already stopped, so only the challenge timer limits the loading. If it
    // fires meanwhile, the phase check keeps the screen from appearing, and a loading error is
    // ignored by `end`.
    loadLogos(cRes, m_httpClient, [this, self = shared_from_this(), cRes](const Result<ChallengeLogos>& logos) {
        if (!logos) {
            endWithError(logos.error(), "Can not process init CReq: ");
        } else if (m_phase != Phase::ended) {
            presentChallengeRoot(cRes, *logos);
        }
    });
}

void ChallengeTransaction::presentChallengeRoot(const CRes& cRes, const ChallengeLogos& logos)
{
    m_phase = Phase::awaitingCardholder;
    if (const auto presented = m_presentation->presentChallengeRoot(cRes, logos, shared_from_this()); !presented) {
        endWithError(presented.error(), "Got error on challenge VC init from CRes: ");
    }
}

void ChallengeTransaction::showNextChallengeScreen(const CRes& cRes)
{
    m_phase = Phase::awaitingCardholder;
    // After a failure the waiting state is not reset here, because `dismiss` stops the spinner.
    if (const auto shown = m_presentation->showNextChallengeScreen(cRes); !shown) {
        endWithRuntimeError(shown.error().localizedDescription());
        return;
    }
    m_presentation->setAwaitingAnswer(false);
}

void ChallengeTransaction::endWithError(const Error& error, const QString& prefix)
{
    endWithRuntimeError(prefix + error.localizedDescription());
}

void ChallengeTransaction::endCompleted(const QString& transStatus)
{
    // A status outside `TransStatus` becomes a runtime error, so the host never gets a completion
    // event with an unknown value.
    if (!fromWireName<TransStatus>(transStatus)) {
        endWithRuntimeError("Can not recognize transStatus. Got value " + transStatus + ".");
        return;
    }
    const CompletionEvent event(m_context.sdkTransID, transStatus);
    end([event](ChallengeStatusReceiver& receiver) { receiver.completed(event); });
}

void ChallengeTransaction::endWithProtocolError(const Erro& erro, bool cameFromAcs)
{
    // The host sees the transaction ID in upper case here, but in lower case in the completion
    // event.
    const ProtocolErrorEvent event(m_context.sdkTransID.toUpper(), erro.makeErrorMessage());
    // An error that the ACS itself sent is not posted back to it; one found on this side is.
    const auto lastMessage = cameFromAcs ? std::nullopt : std::optional(encode(erro));
    end([event](ChallengeStatusReceiver& receiver) { receiver.protocolError(event); }, lastMessage);
}

void ChallengeTransaction::endTimedOut(Report report)
{
    // If the error message cannot be built, the challenge still ends and the host is still told,
    // only without a last message to the ACS.
    const auto erro = m_context.makeErro(TdsError::fromCode(TdsError::transactionTimedOut));
    end(std::move(report), toOptional(mapValue(erro, encode)));
}

void ChallengeTransaction::end(Report report, const std::optional<QByteArray>& lastMessage)
{
    // Marks the end and tests for an earlier one in a single step. If a cancel comes first and the
    // timer's end second, the second finds `ended` and returns, so there is one report.
    if (std::exchange(m_phase, Phase::ended) == Phase::ended) {
        return;
    }
    m_challengeTimer.stop();
    m_cResTimer.stop();
    // Holds the transaction until `conclude` has run, even if the host and the screens have let go
    // of it.
    const auto finish = [self = shared_from_this(), report = std::move(report)] { self->conclude(report); };
    if (lastMessage && m_httpClient) {
        // Any outcome of this last post leads to the report; the answer's content is not looked
        // at.
        m_httpClient->send(*lastMessage, [finish](const HttpAnswer&) { finish(); });
    } else {
        DispatchQueue::main().async(finish);
    }
}

void ChallengeTransaction::conclude(const Report& report)
{
    // The screens are told to go before the host hears of the end. Emptying `m_receiver` releases
    // the receiver after its report; it may be null when only `nibPresentRoot` was used.
    m_presentation->dismiss();
    if (const auto receiver = std::exchange(m_receiver, nullptr)) {
        report(*receiver);
    }
}

} // namespace parvelo::tds
