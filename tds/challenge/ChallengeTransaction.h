#pragma once

#include "platform/core/Result.h"
#include "platform/core/dispatch/Timer.h"
#include "tds/Transaction.h"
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

/// Runs the challenge of a transaction: the exchange with the ACS, its two timers, and the one end that the host is
/// told.
class ChallengeTransaction final : public Transaction,
                                   public ICardholderActions,
                                   public std::enable_shared_from_this<ChallengeTransaction> {
public:
    /// `firstCounter` numbers the first request; a challenge that begins elsewhere than at 0 has fewer requests left.
    ChallengeTransaction(QString deviceData, QString sdkReferenceNum, KeysContainer keysContainer,
                         std::shared_ptr<IChallengePresentation> presentation, std::int64_t firstCounter = 0);
    ~ChallengeTransaction() override;

    [[nodiscard]] Result<AuthenticationRequestParameters> getAuthenticationRequestParameters() override;
    void doChallenge(ChallengeParameters challengeParameters, std::shared_ptr<ChallengeStatusReceiver> receiver,
                     std::int64_t timeout) override;
    [[nodiscard]] std::shared_ptr<ProgressDialog> getProgressView() override;
    void nibPresentRoot(const QByteArray& cResData) override;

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
