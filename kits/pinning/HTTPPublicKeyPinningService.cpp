/*
 * Answers TLS challenges by checking the server's chain against trusted roots and a list of pins.
 * The host that serves the list is held to its own root instead, as its pins could not be fetched
 * otherwise. A chain that fails the pins causes one download; the storage saves the list,
 * `makePinWarden()` puts what the storage then gives into force, and the second check is final.
 * Records of corrupted hosts and decisions on untrusted connections go through the serial
 * `interactiveSyncQueue`, in order. The object has to be owned by a `shared_ptr`, because its
 * pending work holds it through `shared_from_this()`.
 */
#include "kits/pinning/HTTPPublicKeyPinningService.h"

#include "kits/pinning/warden/BRMExceptionCatcher.h"
#include "kits/pinning/warden/PinWardenConfigurationFactory.h"
#include "platform/core/Callback.h"
#include "platform/core/encoding/Base64.h"
#include "platform/net/HttpSession.h"
#include "platform/net/Origin.h"
#include "platform/net/trust/WeakChallengeHandler.h"

#include <algorithm>
#include <utility>

namespace parvelo::pinning {

namespace {

using ChainKind = SSLCertificateChainCorruptedState::Kind;

bool isSameHost(const QString& first, const QString& second)
{
    return first.compare(second, Qt::CaseInsensitive) == 0;
}

// A challenge without a server trust is never accepted, so a true result also means that
// `serverTrust` may be dereferenced.
bool isAccepted(const net::AuthChallenge& challenge, const ISecTrustValidator& validator)
{
    return challenge.serverTrust && validator.validate(*challenge.serverTrust);
}

// Call it only after `isAccepted()` has returned true for the challenge, since the trust is
// dereferenced unchecked.
void vouchFor(const net::AuthChallenge& challenge, const net::ChallengeCompletion& completion)
{
    completion(net::ChallengeDisposition::useCredential, net::Credential{*challenge.serverTrust});
}

/// The pins of the keys of the path from the server's certificate to a system root; none where there is no such path.
QStringList keysOf(const net::AuthChallenge& challenge)
{
    if (!challenge.serverTrust) {
        return {};
    }
    const auto path = challenge.serverTrust->evaluate(crypto::TrustAnchors::system());
    QStringList keys;
    // A failed evaluation is treated as an empty chain and gives an empty list.
    for (const crypto::Certificate& certificate : path.value_or(crypto::CertificateChain())) {
        keys.append(encodeBase64(certificate.spkiSha256()));
    }
    return keys;
}

// Gathers the pins of all entries that name the host, ignoring case. Two entries for one host,
// with pins A and B in the first and C in the second, give A, B, C. The names are compared whole,
// so an entry for a parent domain adds nothing.
QStringList pinsOf(const HostsAndPins& list, const QString& host)
{
    QStringList pins;
    for (const BRMSSLPinningPayload& entry : list) {
        if (isSameHost(entry.host, host)) {
            for (const Pin& pin : entry.pins) {
                pins.append(pin.pin);
            }
        }
    }
    return pins;
}

Result<Configuration> answerFromAnotherHost(const QString& host)
{
    ErrorInfo info = errorInfo(HTTPPublicKeyPinningServiceError::answerFromAnotherHost);
    info.localizedDescription = QStringLiteral("The answer comes from %1, not from the pins service's host.").arg(host);
    return std::unexpected(Error(std::move(info)));
}

} // namespace

HTTPPublicKeyPinningService::HTTPPublicKeyPinningService(Dependencies dependencies)
    : m_dependencies(std::move(dependencies))
    , m_untrustedConnectionResolver(std::make_shared<UntrustedConnectionResolver>(
          m_dependencies.untrustedConnectionPolicy, m_dependencies.interactiveSyncQueue))
{
}

void HTTPPublicKeyPinningService::handleChallenge(const net::AuthChallenge& challenge,
                                                  net::ChallengeCompletion completion)
{
    // The pins service's host must not go through `checkServer()`: a failed pin check there starts
    // a download, which would raise this same challenge again.
    if (isPinsServiceHost(challenge.host)) {
        checkPinsService(challenge, completion);
    } else {
        checkServer(challenge, std::move(completion));
    }
}

// Pages get no exception for the pins service's host, which is checked here like any other server.
void HTTPPublicKeyPinningService::handleWebViewChallenge(const net::AuthChallenge& challenge,
                                                         net::ChallengeCompletion completion)
{
    checkServer(challenge, std::move(completion));
}

SSLHostsAndPinsListState HTTPPublicKeyPinningService::hostsAndPinsListState() const
{
    return m_hostsAndPinsListState.get();
}

std::optional<SSLInfoDatasource::CorruptedHosts> HTTPPublicKeyPinningService::corruptedHosts() const
{
    return m_corruptedHosts.get();
}

std::shared_ptr<HTTPPublicKeyPinningServiceDelegate> HTTPPublicKeyPinningService::delegate() const
{
    // Gives null when no delegate was set or it has been destroyed. The caller's strong pointer
    // keeps the delegate alive for the length of the call to it.
    return m_delegate.get().lock();
}

void HTTPPublicKeyPinningService::setDelegate(std::weak_ptr<HTTPPublicKeyPinningServiceDelegate> delegate)
{
    m_delegate.set(std::move(delegate));
}

void HTTPPublicKeyPinningService::requestHostsAndPins(std::function<void()> completion)
{
    // The time is taken before sending, so the storage is told when the list was asked for rather
    // than when it arrived.
    auto onEnd = [self = shared_from_this(), requestedAt = Clock::current()->bootTime(),
                  completion = std::move(completion)](Result<net::HttpResponse> response) {
        if (response) {
            self->handlePinsResponse(*response, requestedAt);
        } else {
            self->handlePinsRequestFailure(response.error());
        }
        // Runs on success and failure alike, after a usable list has been handed to the storage.
        // `checkServer()` relies on both: its challenge would otherwise stay unanswered, or be
        // checked again before the new list was saved.
        callIfSet(completion);
    };
    session().send(makePinsRequest(m_dependencies.hostAndPinsUrl, m_dependencies.parameters), std::move(onEnd));
}

void HTTPPublicKeyPinningService::makePinWarden()
{
    // Without the lock, the slower of two overlapping refreshes could put an older list back into force.
    const std::scoped_lock lock(m_rebuildMutex);
    // If the storage has no list, the validator and `m_listInForce` keep what they had.
    if (auto hostsAndPins = m_dependencies.hostsAndPinsStorage->sourcedHostsAndPins()) {
        // The validator takes the list before the next line moves it away.
        m_dependencies.certificateChainValidator->setHostsAndPins(hostsAndPins->list);
        m_listInForce.set(std::move(hostsAndPins));
    }
}

void HTTPPublicKeyPinningService::reportRefusedList(const RefusedHostsAndPins& refusal)
{
    if (const auto observer = delegate()) {
        observer->didRefuseHostsAndPinsList(*this, refusal);
    }
}

bool HTTPPublicKeyPinningService::isPinsServiceHost(const QString& host) const
{
    const QString serviceHost = net::canonicalHost(m_dependencies.hostAndPinsUrl);
    // The test for an empty name keeps a URL without a host from matching a challenge or an answer
    // whose host is empty too.
    return !serviceHost.isEmpty() && isSameHost(serviceHost, host);
}

void HTTPPublicKeyPinningService::checkPinsService(const net::AuthChallenge& challenge,
                                                   const net::ChallengeCompletion& completion)
{
    if (isAccepted(challenge, *m_dependencies.secTrustValidator)) {
        vouchFor(challenge, completion);
        return;
    }
    // The state has to be set before the challenge is cancelled. Cancelling ends the request, and
    // `handlePinsRequestFailure()` then finds this reason in place and does not replace it with
    // `requestFailed`.
    setListState(SSLHostsAndPinsListState::wrongServiceCertificate);
    m_logger.logWrongServiceCertificate();
    completion(net::ChallengeDisposition::cancelAuthenticationChallenge, std::nullopt);
}

void HTTPPublicKeyPinningService::checkServer(const net::AuthChallenge& challenge, net::ChallengeCompletion completion)
{
    // A chain under a trusted root is accepted here without a pin check, and leaves the record of
    // corrupted hosts untouched.
    if (m_dependencies.isEnabledSecTrustListValidator && isAccepted(challenge, *m_dependencies.secTrustListValidator)) {
        vouchFor(challenge, completion);
        return;
    }
    if (const ChainVerdict verdict = checkPins(challenge); !verdict.isCorrupted()) {
        conclude(challenge, verdict, std::move(completion));
        return;
    }
    // The list in force may be outdated, so a mismatch is not yet the verdict. The challenge stays
    // open during the download, and the second check is concluded whatever it finds, which rules
    // out an endless round of downloads.
    requestHostsAndPins([this, challenge, completion = std::move(completion)] {
        makePinWarden();
        conclude(challenge, checkPins(challenge), completion);
    });
}

ChainVerdict HTTPPublicKeyPinningService::checkPins(const net::AuthChallenge& challenge) const
{
    ChainVerdict verdict;
    // If the validator throws, the assignment does not happen and `verdict` keeps its default
    // value, which is returned for a host that is not listed.
    const auto validate = [&] { verdict = m_dependencies.certificateChainValidator->validate(challenge); };
    const bool hasFailed = !BRMExceptionCatcher::catchException(validate);
    // A validator that breaks down must not let a pinned host through unchecked.
    return hasFailed && isListed(challenge.host) ? ChainVerdict::corrupted(challenge) : verdict;
}

bool HTTPPublicKeyPinningService::isListed(const QString& host) const
{
    // Asks the storage rather than `m_listInForce`, and is reached only after the validator has
    // failed.
    const auto namesHost = [&](const BRMSSLPinningPayload& entry) { return isSameHost(entry.host, host); };
    const auto hostsAndPins = m_dependencies.hostsAndPinsStorage->hostsAndPins();
    return hostsAndPins && std::ranges::any_of(*hostsAndPins, namesHost);
}

void HTTPPublicKeyPinningService::conclude(const net::AuthChallenge& challenge, const ChainVerdict& verdict,
                                           net::ChallengeCompletion completion)
{
    const DispatchQueue& queue = m_dependencies.interactiveSyncQueue;
    const auto self = shared_from_this();
    const QString host = challenge.host;
    // Queued ahead of the resolver's work below, so that on the serial queue the host is already
    // recorded when the resolver is asked about it.
    queue.async([self, host, state = verdict.state] { self->updateCorruptedHosts(host, state); });
    if (verdict.isCorrupted()) {
        reportUnfitList(challenge);
        // The answer to the challenge is left to the resolver, which receives the completion; the
        // return below keeps it from being answered here as well.
        queue.async(
            [self, host, completion] { self->m_untrustedConnectionResolver->resolve(*self, host, completion); });
        return;
    }
    // A chain that was not found corrupted clears the resolver's remembered answer, whichever host
    // it came from.
    queue.async([self] { self->m_untrustedConnectionResolver->forgetAnswer(); });
    if (verdict.state.kind == ChainKind::valid) {
        checkFallbackList(challenge);
    }
    // Called directly, without waiting for the queued work, so the connection may go on before the
    // record of corrupted hosts is updated.
    completion(verdict.answer.disposition, verdict.answer.credential);
}

void HTTPPublicKeyPinningService::reportUnfitList(const net::AuthChallenge& challenge)
{
    const auto inForce = m_listInForce.get();
    const QStringList pins = inForce ? pinsOf(inForce->list, challenge.host) : QStringList();
    // A validator that broke down, rather than a list that fits no key.
    if (!inForce || pins.isEmpty()) {
        return;
    }
    reportUnfitHostsAndPins({.source = inForce->source,
                             .isInForce = true,
                             .host = challenge.host,
                             .pins = pins,
                             .keys = keysOf(challenge)});
}

// Tries the shipped list on a chain that the list in force has just found valid, to learn early
// that the shipped one no longer fits. The result is only reported and does not change the answer
// to the challenge.
void HTTPPublicKeyPinningService::checkFallbackList(const net::AuthChallenge& challenge)
{
    const auto inForce = m_listInForce.get();
    // When the fallback list is itself in force, the validator has already checked the chain
    // against it.
    if (!inForce || inForce->source == HostsAndPinsSource::fallbackFile) {
        return;
    }
    // Inserting and testing in one step lets a single caller through for each host. `Example.org`
    // and `example.org` are stored as one name, so the second of them stops here.
    const bool isFirstCheck = m_fallbackCheckedHosts.with(
        [&](std::set<QString>& hosts) { return hosts.insert(challenge.host.toLower()).second; });
    if (!isFirstCheck) {
        return;
    }
    // The file is read at most once. Later and concurrent callers pass this line only when the
    // reading is complete, so `m_fallbackList` needs no lock afterwards.
    std::call_once(m_fallbackReading,
                   [this] { m_fallbackList = m_dependencies.hostsAndPinsStorage->fallbackHostsAndPins(); });
    if (!m_fallbackList) {
        return;
    }
    // A separate warden is built for this check, so the list that the validator has in force stays
    // as it is.
    const PinWarden fallback(PinWardenConfigurationFactory().makeConfiguration(*m_fallbackList));
    const auto answer = fallback.answer(challenge);
    // No answer, or one other than a cancellation, is not reported.
    if (answer && answer->disposition == net::ChallengeDisposition::cancelAuthenticationChallenge) {
        reportUnfitHostsAndPins({.source = HostsAndPinsSource::fallbackFile,
                                 .isInForce = false,
                                 .host = challenge.host,
                                 .pins = pinsOf(*m_fallbackList, challenge.host),
                                 .keys = keysOf(challenge)});
    }
}

void HTTPPublicKeyPinningService::reportUnfitHostsAndPins(const UnfitHostsAndPins& unfit)
{
    if (const auto observer = delegate()) {
        observer->didFindUnfitHostsAndPins(*this, unfit);
    }
}

void HTTPPublicKeyPinningService::updateCorruptedHosts(const QString& host,
                                                       const SSLCertificateChainCorruptedState& state)
{
    // Reading, changing and storing the map are separate steps, so two overlapping calls could
    // lose an entry. The calls come one after another because `conclude()` puts them on the serial
    // queue.
    CorruptedHosts hosts = m_corruptedHosts.get().value_or(CorruptedHosts());
    const bool wasEmpty = hosts.empty();
    if (state.kind == ChainKind::corrupted) {
        hosts[host] = state;
        m_logger.logCertChainCorrupted(host, state.certificateChain);
    } else {
        m_logger.logPinCheckSuccess(host);
    }
    // An entry is removed by a valid chain alone; a verdict that is neither corrupted nor valid
    // leaves it standing.
    if (state.kind == ChainKind::valid) {
        hosts.erase(host);
    }
    m_corruptedHosts.set(hosts);

    // The delegate hears only of changes between no corrupted host and some. If a fails, then b
    // fails, then a and b turn valid, it is told at the first step and the last, not at the two
    // between.
    if (const auto observer = delegate(); observer && wasEmpty != hosts.empty()) {
        observer->didChangeCertificateChainState(*this, state);
    }
}

net::IHttpSession& HTTPPublicKeyPinningService::session()
{
    // The session cannot be made in the constructor, where `weak_from_this()` is still empty. The
    // handler gets a weak pointer because the service owns the session, and a strong one would
    // keep both alive for good.
    std::call_once(m_sessionCreation, [this] {
        m_session = std::make_unique<net::HttpSession>(net::HttpSessionConfiguration::ephemeral(),
                                                       std::make_shared<net::WeakChallengeHandler>(weak_from_this()));
    });
    return *m_session;
}

void HTTPPublicKeyPinningService::handlePinsResponse(const net::HttpResponse& response, const BootTime& requestedAt)
{
    // Only the service's own host is held to its root: another one, that a redirect led to, may be vouched for by any
    // root that the machine trusts, so its answer is not read at all.
    const QString host = net::canonicalHost(response.url);
    // The host is that of the answer's own URL, not of the one requested. An answer without a host
    // is refused as well.
    const auto configuration = isPinsServiceHost(host) ? readPinsResponse(response, m_dependencies.hostsAndPinsRules)
                                                       : answerFromAnotherHost(host);
    if (!configuration) {
        setListState(SSLHostsAndPinsListState::invalidResponse);
        reportRefusedList(
            {.source = HostsAndPinsSource::download, .problem = configuration.error().localizedDescription()});
        m_logger.logUsingLocalPinsList();
        return;
    }
    // Saving does not put the list into force; that takes a call of `makePinWarden()`.
    m_dependencies.hostsAndPinsStorage->saveHostsAndPins(*configuration, requestedAt);
    m_logger.logPinUpdateSuccess();
}

void HTTPPublicKeyPinningService::handlePinsRequestFailure(const Error& error)
{
    // A refused certificate of the pins service ends the request too, and is the more telling reason.
    const bool isNewReason = m_hostsAndPinsListState.with([](SSLHostsAndPinsListState& state) {
        if (state == SSLHostsAndPinsListState::wrongServiceCertificate) {
            return false;
        }
        state = SSLHostsAndPinsListState::requestFailed;
        return true;
    });
    if (isNewReason) {
        notifyListState(SSLHostsAndPinsListState::requestFailed);
        m_logger.logPinsUpdateError(error);
    }
}

void HTTPPublicKeyPinningService::setListState(SSLHostsAndPinsListState state)
{
    // Stored before the delegate is told, so that a delegate which reads `hostsAndPinsListState()`
    // in its callback does not find the earlier state.
    m_hostsAndPinsListState.set(state);
    notifyListState(state);
}

void HTTPPublicKeyPinningService::notifyListState(SSLHostsAndPinsListState state)
{
    if (const auto observer = delegate()) {
        observer->didChangeHostsAndPinsListState(*this, state);
    }
}

} // namespace parvelo::pinning
