/*
 * Carries a challenge from its transaction to a report through the handlers. `createTransaction`
 * stores the transaction, `doChallenge` hands it the parameters with this object as the receiver,
 * and the SDK then answers through one of the receiver methods. A completion posts its result to
 * the acquiring service before the completion handler hears of it; a cancellation goes to the
 * cancel handler, and the other ends reach the completion handler as errors. Each of these ends
 * passes through `endChallenge`, so the next challenge needs a new transaction.
 */
#include "kits/acquiring/ui/app-based/TDSController.h"

#include "kits/acquiring/ui/app-based/TDSFlowError.h"
#include "platform/core/Callback.h"
#include "platform/core/Lifetime.h"
#include "platform/core/dispatch/OnMainQueue.h"
#include "platform/core/encoding/Base64.h"
#include "tds/progress/ProgressDialog.h"

#include <utility>

namespace parvelo::acquiring {

namespace {

constexpr int unreadableErrorCode = 1;

tds::ChallengeParameters challengeParameters(const Confirmation3DS2AppBasedData& data)
{
    tds::ChallengeParameters parameters;
    parameters.setAcsTransactionId(data.acsTransId);
    parameters.set3DSServerTransactionId(data.tdsServerTransId);
    parameters.setAcsRefNumber(data.acsRefNumber);
    parameters.setAcsSignedContent(data.acsSignedContent);
    return parameters;
}

/// The acquiring service expects the standard alphabet, without padding.
QString challengeResult(const Confirmation3DS2AppBasedData& challenge, const QString& transStatus)
{
    const Json cRes = Json::Object{
        {"threeDSServerTransID", challenge.tdsServerTransId},
        {"acsTransID", challenge.acsTransId},
        {"transStatus", transStatus},
    };
    return encodeBase64(cRes.serialize()).remove('=');
}

/// The SDK's message stands as the error's domain.
Error sdkError(const QString& message, const QString& codeText)
{
    bool isNumber = false;
    const int code = codeText.toInt(&isNumber);
    // The text "305" gives code 305, while text that is not a whole number, such as "E5", gives 1.
    return {message, isNumber ? code : unreadableErrorCode};
}

} // namespace

TDSController::TDSController(std::shared_ptr<IAcquiringThreeDSService> acquiringSdk, tds_wrapper::TDSWrapper tdsWrapper,
                             TDSCertsManager tdsCertsManager, TDSTimeoutResolver tdsTimeoutResolver)
    : m_acquiringSdk(std::move(acquiringSdk))
    , m_tdsWrapper(std::move(tdsWrapper))
    , m_tdsCertsManager(std::move(tdsCertsManager))
    , m_tdsTimeoutResolver(tdsTimeoutResolver)
{
}

Result<std::shared_ptr<tds::Transaction>> TDSController::createTransaction(const QString& directoryServerID,
                                                                           const QString& messageVersion)
{
    const auto transaction = m_tdsWrapper.createTransaction(directoryServerID, messageVersion);
    // A failure clears the member as well, so a later `doChallenge` reports `missingTransaction`
    // instead of running on an earlier transaction.
    m_transaction = transaction.value_or(nullptr);
    return transaction;
}

std::shared_ptr<tds::ProgressDialog> TDSController::progressView()
{
    // The dialog is fetched once and kept, so that repeated calls give the same one that
    // `endChallenge` will stop.
    if (m_transaction && !m_progressView)
        m_progressView = m_transaction->getProgressView();
    return m_progressView;
}

void TDSController::doChallenge(const Confirmation3DS2AppBasedData& data)
{
    if (!m_transaction) {
        fail(TDSFlowError{TDSFlowError::Kind::missingTransaction});
        return;
    }
    // Kept for `completed`, which takes only the status from its event and both transaction ids
    // from here.
    m_challenge = data;
    // `shared_from_this` throws if no `shared_ptr` owns the controller. The timeout is passed as a
    // count of minutes, 5 by default.
    m_transaction->doChallenge(challengeParameters(data), shared_from_this(), m_tdsTimeoutResolver.timeout.count());
}

void TDSController::completed(const tds::CompletionEvent& event)
{
    // Ending comes first, so a second completion finds no challenge and fails instead of posting
    // the result twice.
    const auto challenge = endChallenge();
    if (!challenge) {
        fail(TDSFlowError{TDSFlowError::Kind::missingTransaction});
        return;
    }
    // The request holds the controller only weakly, so waiting for the service does not keep it
    // alive.
    const auto report = ifAlive(
        weak_from_this(), [this](const Result<PaymentStatusResponse>& state) { callIfSet(completionHandler, state); });
    m_acquiringSdk->submit3DSAuthorizationV2({challengeResult(*challenge, event.getTransactionStatus())},
                                             onMainQueue(report));
}

void TDSController::cancelled()
{
    // The completion handler is not called on this road; a caller that must hear of every end has
    // to set both handlers.
    endChallenge();
    callIfSet(cancelHandler);
}

void TDSController::timedout()
{
    fail(TDSFlowError{TDSFlowError::Kind::timeout});
}

void TDSController::protocolError(const tds::ProtocolErrorEvent& event)
{
    const tds::ErrorMessage& message = event.getErrorMessage();
    fail(sdkError(message.getErrorDescription(), message.getErrorCode()));
}

void TDSController::runtimeError(const tds::RuntimeErrorEvent& event)
{
    fail(sdkError(event.getErrorMessage(), event.getErrorCode()));
}

std::optional<Confirmation3DS2AppBasedData> TDSController::endChallenge()
{
    // The member is emptied before `close` is called, so a call back into the controller during it
    // finds no transaction to close again.
    if (const auto transaction = std::exchange(m_transaction, nullptr))
        transaction->close();
    if (const auto progress = std::exchange(m_progressView, nullptr))
        progress->stop();
    return std::exchange(m_challenge, std::nullopt);
}

void TDSController::fail(const Error& error)
{
    // Ended before the handler runs, so the handler can create the next transaction without having
    // it closed here.
    endChallenge();
    callIfSet(completionHandler, std::unexpected(error));
}

} // namespace parvelo::acquiring
