#pragma once

#include "kits/pinning/IHTTPPublicKeyPinningService.h"
#include "kits/pinning/list/IHostsAndPinsStorage.h"
#include "kits/pinning/list/PinsExchange.h"
#include "kits/pinning/policy/UntrustedConnectionResolver.h"
#include "kits/pinning/reporting/Logger.h"
#include "kits/pinning/trust/ISecTrustValidator.h"
#include "kits/pinning/warden/ICertificateChainValidator.h"
#include "platform/core/Guarded.h"
#include "platform/core/dispatch/DispatchQueue.h"
#include "platform/net/IHttpSession.h"

#include <QUrl>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>

namespace parvelo::pinning {

/// Decides which servers to trust, and keeps the list of pins fresh. In this order: the pins service itself must lead
/// to its own root; a chain under a trusted root passes; any other is checked against the pins, and if it fails, once
/// more after a refresh of the list; then the policy decides. A list whose pins fit none of a server's keys is told to
/// the delegate, and so is a fallback file that would not fit a server that passes the list in force: the file stands
/// in only when the pins service cannot be reached, which is when a mistake in it would show.
///
/// Every challenge is answered exactly once, on any thread. Own it through a `shared_ptr`.
class HTTPPublicKeyPinningService final : public IHTTPPublicKeyPinningService,
                                          public std::enable_shared_from_this<HTTPPublicKeyPinningService> {
public:
    struct Dependencies {
        std::shared_ptr<IHostsAndPinsStorage> hostsAndPinsStorage;
        /// Checks the pins service's own certificate.
        std::shared_ptr<ISecTrustValidator> secTrustValidator;
        /// Accepts servers without a look at the pins.
        std::shared_ptr<ISecTrustValidator> secTrustListValidator;
        bool isEnabledSecTrustListValidator = true;
        std::shared_ptr<ICertificateChainValidator> certificateChainValidator;
        QUrl hostAndPinsUrl;
        SSLUntrustedConnectionPolicy untrustedConnectionPolicy;
        /// Serial; it orders the records of chain states and the policy's decisions.
        DispatchQueue interactiveSyncQueue;
        AppParameters parameters;
        /// What a downloaded list must hold to be stored.
        HostsAndPinsRules hostsAndPinsRules{};
    };

    explicit HTTPPublicKeyPinningService(Dependencies dependencies);

    void handleChallenge(const net::AuthChallenge& challenge, net::ChallengeCompletion completion) override;
    void handleWebViewChallenge(const net::AuthChallenge& challenge, net::ChallengeCompletion completion) override;

    [[nodiscard]] SSLHostsAndPinsListState hostsAndPinsListState() const override;
    [[nodiscard]] std::optional<CorruptedHosts> corruptedHosts() const override;
    [[nodiscard]] std::shared_ptr<HTTPPublicKeyPinningServiceDelegate> delegate() const override;
    void setDelegate(std::weak_ptr<HTTPPublicKeyPinningServiceDelegate> delegate) override;

    /// Downloads and stores the list. The service lives until the completion has run, whatever the outcome.
    void requestHostsAndPins(std::function<void()> completion = {});
    /// Puts the stored list into force; without one, the list in force stays.
    void makePinWarden();
    /// Tells the delegate of a list that is not put into force; the storage reports its own through it.
    void reportRefusedList(const RefusedHostsAndPins& refusal);

private:
    [[nodiscard]] bool isPinsServiceHost(const QString& host) const;
    void checkPinsService(const net::AuthChallenge& challenge, const net::ChallengeCompletion& completion);
    void checkServer(const net::AuthChallenge& challenge, net::ChallengeCompletion completion);
    [[nodiscard]] ChainVerdict checkPins(const net::AuthChallenge& challenge) const;
    [[nodiscard]] bool isListed(const QString& host) const;
    void conclude(const net::AuthChallenge& challenge, const ChainVerdict& verdict,
                  net::ChallengeCompletion completion);
    void reportUnfitList(const net::AuthChallenge& challenge);
    /// Once for each host of the fallback file, while another list is in force.
    void checkFallbackList(const net::AuthChallenge& challenge);
    void reportUnfitHostsAndPins(const UnfitHostsAndPins& unfit);
    void updateCorruptedHosts(const QString& host, const SSLCertificateChainCorruptedState& state);

    [[nodiscard]] net::IHttpSession& session();
    void handlePinsResponse(const net::HttpResponse& response, const BootTime& requestedAt);
    void handlePinsRequestFailure(const Error& error);
    void setListState(SSLHostsAndPinsListState state);
    void notifyListState(SSLHostsAndPinsListState state);

    const Dependencies m_dependencies;
    const std::shared_ptr<UntrustedConnectionResolver> m_untrustedConnectionResolver;
    std::mutex m_rebuildMutex;
    std::once_flag m_sessionCreation;
    std::unique_ptr<net::IHttpSession> m_session;
    Logger m_logger;
    Guarded<std::optional<CorruptedHosts>> m_corruptedHosts;
    Guarded<SSLHostsAndPinsListState> m_hostsAndPinsListState{SSLHostsAndPinsListState::initial};
    Guarded<std::weak_ptr<HTTPPublicKeyPinningServiceDelegate>> m_delegate;
    Guarded<std::optional<SourcedHostsAndPins>> m_listInForce;
    /// The fallback file's list, read at the first check of it.
    std::once_flag m_fallbackReading;
    std::optional<HostsAndPins> m_fallbackList;
    Guarded<std::set<QString>> m_fallbackCheckedHosts;
};

} // namespace parvelo::pinning
