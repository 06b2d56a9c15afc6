#pragma once

#include "platform/core/Result.h"
#include "platform/core/dispatch/Timer.h"
#include "tds/AuthenticationRequestParameters.h"
#include "tds/challenge/ChallengeParameters.h"
#include "tds/challenge/ChallengeStatusReceiver.h"
#include "tds/challenge/ICardholderActions.h"
#include "tds/challenge/IChallengePresentation.h"
#include "tds/exchange/CReqSendingResult.h"
#include "tds/exchange/ChallengeContext.h"
#include "tds/exchange/HttpClient.h"
#include "tds/keys/KeysContainer.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

namespace parvelo::tds {

/// One app-based authentication: the data for the authentication request and, if the issuer wants one, the challenge.
///
/// It is confined to the main thread, which it never blocks. A running challenge keeps it alive, so the host may let
/// go of it after `doChallenge`.
class Transaction final : public ICardholderActions, public std::enable_shared_from_this<Transaction> {
public:
    /// For `ThreeDS2Service::createTransaction`.
    Transaction(QString deviceData, QString sdkReferenceNum, KeysContainer keysContainer,
                std::shared_ptr<IChallengePresentation> presentation);
    ~Transaction() override;

    [[nodiscard]] Result<AuthenticationRequestParameters> getAuthenticationRequestParameters();

    /// Returns at once; the receiver is held until it has been told the end. `timeout` is in minutes. A transaction
    /// serves one challenge: a further call only gives its receiver a runtime error.
    void doChallenge(ChallengeParameters challengeParameters, std::shared_ptr<ChallengeStatusReceiver> receiver,
                     std::int64_t timeout);

    [[nodiscard]] std::shared_ptr<ProgressDialog> getProgressView();

    /// Shows the screen of a response's JSON without any ACS, to try out a customization. Does nothing if the JSON
    /// is no response, or once the transaction has been used.
    void nibPresentRoot(const QByteArray& cResData);

    /// Part of the standard interface; a challenge cleans up by itself when it ends.
    void close() {}

    void sendChallengeData(const QString& data) override;
    void resendChallenge() override;
    void sendOobContinue() override;
    void sendHtmlChallengeData(const QString& formData) override;
    void sendCancel() override;
    void endWithRuntimeError(const QString& message) override;

private:
    enum class Phase { created, awaitingAcs, awaitingCardholder, ended };
    using Report = std::function<void(ChallengeStatusReceiver&)>;

    void start();
    [[nodiscard]] Result<void> openChannel();
    [[nodiscard]] Result<QByteArray> makeCReqData(CReq cReq) const;
    void sendCReq(CReq cReq, const QString& failurePrefix);
    void exchange(const QByteArray& cReqData);
    void handleCReqSendingResult(const CReqSendingResult& result);

    void loadImagesAndPresent(const CRes& cRes);
    void presentChallengeRoot(const CRes& cRes, const ChallengeLogos& logos);
    void showNextChallengeScreen(const CRes& cRes);

    void endWithError(const Error& error, const QString& prefix);
    void endCompleted(const QString& transStatus);
    void endWithProtocolError(const Erro& erro, bool cameFromAcs);
    void endTimedOut(Report report);
    /// The first end wins. It posts its last message to the ACS, if it has one, and then dismisses and reports.
    void end(Report report, const std::optional<QByteArray>& lastMessage = std::nullopt);
    void conclude(const Report& report);

    QString m_deviceData;
    QString m_sdkAppID;
    QString m_sdkReferenceNum;
    KeysContainer m_keysContainer;
    std::shared_ptr<IChallengePresentation> m_presentation;
    ChallengeContext m_context;

    Phase m_phase = Phase::created;
    std::shared_ptr<ChallengeStatusReceiver> m_receiver;
    std::shared_ptr<HttpClient> m_httpClient;
    Timer m_challengeTimer;
    Timer m_cResTimer;
};

} // namespace parvelo::tds
