#pragma once

#include "kits/acquiring/api/threeds/IAcquiringThreeDSService.h"
#include "kits/acquiring/payments/threeds/ITDSController.h"
#include "kits/acquiring/ui/app-based/TDSCertsManager.h"
#include "kits/acquiring/ui/app-based/TDSTimeoutResolver.h"
#include "tds-wrapper/TDSWrapper.h"

#include <memory>
#include <optional>

namespace parvelo::acquiring {

/// Runs an app-based challenge on the 3-D Secure SDK's screens and posts its result to the acquiring service.
/// One challenge at a time, on the main queue. Must be owned by a `shared_ptr`.
class TDSController final : public ITDSController,
                            public tds::ChallengeStatusReceiver,
                            public std::enable_shared_from_this<TDSController> {
public:
    TDSController(std::shared_ptr<IAcquiringThreeDSService> acquiringSdk, tds_wrapper::TDSWrapper tdsWrapper,
                  TDSCertsManager tdsCertsManager, TDSTimeoutResolver tdsTimeoutResolver);

    [[nodiscard]] const TDSCertsManager& tdsCertsManager() const { return m_tdsCertsManager; }

    /// Makes the transaction of the next challenge; its parameters go into the payment's authentication request.
    [[nodiscard]] Result<std::shared_ptr<tds::Transaction>> createTransaction(const QString& directoryServerID,
                                                                              const QString& messageVersion);

    /// For the caller to start while it waits for the acquiring service; every end of a challenge stops it.
    /// Null without a transaction.
    [[nodiscard]] std::shared_ptr<tds::ProgressDialog> progressView();

    /// Without a transaction it fails at once.
    void doChallenge(const Confirmation3DS2AppBasedData& data) override;

    void completed(const tds::CompletionEvent& event) override;
    void cancelled() override;
    void timedout() override;
    void protocolError(const tds::ProtocolErrorEvent& event) override;
    void runtimeError(const tds::RuntimeErrorEvent& event) override;

private:
    /// Leaves the controller idle, and gives what the challenge was started with.
    std::optional<Confirmation3DS2AppBasedData> endChallenge();
    void fail(const Error& error);

    std::shared_ptr<IAcquiringThreeDSService> m_acquiringSdk;
    tds_wrapper::TDSWrapper m_tdsWrapper;
    TDSCertsManager m_tdsCertsManager;
    TDSTimeoutResolver m_tdsTimeoutResolver;
    std::shared_ptr<tds::Transaction> m_transaction;
    std::shared_ptr<tds::ProgressDialog> m_progressView;
    std::optional<Confirmation3DS2AppBasedData> m_challenge;
};

} // namespace parvelo::acquiring
