/*
 * Runs the pinning service against sandbox servers that can present a chosen certificate, and
 * checks what the client gets back and what the server saw. A test usually calls start(), picks a
 * certificate for a host and posts to it by name; no value means that the request succeeded.
 * Settings in the configuration are changed before the start() that is to use them. Other tests
 * hand a challenge to the service directly and collect its disposition, call a validator alone, or
 * load a page in a web view. Events, log entries and delegate states are compared as whole
 * sequences, so an extra report fails a test as surely as a missing one.
 */
#include "kits/pinning/list/HostsAndPinsDefaultsStorage.h"
#include "kits/pinning/trust/Base64CertificateEncoder.h"
#include "kits/pinning/trust/LocalCertificateProvider.h"
#include "kits/pinning/trust/SecTrustValidator.h"
#include "kits/pinning/warden/BRMExceptionCatcher.h"
#include "platform/web/WebView.h"
#include "tests/pinning/PinningFixture.h"
#include "tests/support/OutsideThreadSanitizer.h"

#include <stdexcept>

namespace parvelo::pinning {
namespace {

using test::SandboxRoot;
using test::ServerCertificate;
using testing::ElementsAre;
using ChainKind = SSLCertificateChainCorruptedState::Kind;
using enum net::ChallengeDisposition;
using ServerTrustTest = PinningFixture;

// Fails by exception instead of by verdict. It ignores the list it is given, so the outcome for a
// host cannot come from its pins.
struct ThrowingValidator final : ICertificateChainValidator {
    void setHostsAndPins(const HostsAndPins&) override {}
    ChainVerdict validate(const net::AuthChallenge&) const override { throw std::runtime_error("broken"); }
};

TEST_F(ServerTrustTest, PinnedAndUnlistedHostsConnectAndAreReportedOnce)
{
    start();
    // The repeated name matters: three requests lead to one download of the pins and two check
    // events.
    for (const char* name : {"echo", "echo", "mirror"}) {
        EXPECT_EQ(post(name), std::nullopt) << name;
    }

    EXPECT_EQ(pinsRequestCount(), 1);
    EXPECT_THAT(events(), ElementsAre("sslPinning.pinUpdate.success{}", "sslPinning.pinCheck.success{}",
                                      "sslPinning.pinCheck.success{}"));

    // Being absent from the list spares a host the pins, not the system's check, whose own error
    // comes back.
    sandbox.presentCertificate("mirror", ServerCertificate::unknownRoot);
    EXPECT_EQ(post("mirror"), Error(TransportError{TransportErrorCode::serverCertificateHasUnknownRoot}));
}

// The first mismatch may only mean that the list is old, so it is fetched again before the refusal
// stands. Two downloads and two refusals still leave one event of each kind.
TEST_F(ServerTrustTest, WrongKeyCausesOneRefreshAndThenNoByteIsSent)
{
    start();
    sandbox.presentCertificate("echo", ServerCertificate::otherKey);

    EXPECT_EQ(post("echo"), cancelled);
    EXPECT_EQ(pinsRequestCount(), 2);
    EXPECT_EQ(post("echo"), cancelled);
    // Counted after both posts, so neither of them got as far as sending its request.
    EXPECT_EQ(sandbox.traffic("echo").receivedBytes, 0);

    EXPECT_THAT(events(), ElementsAre("sslPinning.pinUpdate.success{}", "sslPinning.pinCheck.fail{}"));
    // An ASSERT, because front() below needs an entry to exist.
    ASSERT_THAT(loggedCodes(), ElementsAre("ccc"));
    const reliability::LogEntry entry = log.entries().front();
    EXPECT_EQ(entry.message, "certificate chain corrupted");
    EXPECT_EQ(entry.metadata->value("host"), sandbox.host("echo"));
    // Both sides are parsed first, since one is Base64 of DER and the other PEM; their texts would
    // differ even for the same certificate.
    EXPECT_EQ(crypto::Certificate::fromDer(QByteArray::fromBase64(entry.metadata->value("certificate1").toByteArray())),
              crypto::Certificate::fromPem(sandbox.chainPem("echo", ServerCertificate::otherKey)));
    EXPECT_TRUE(service->corruptedHosts()->contains(sandbox.host("echo")));

    // The service is not restarted: a good check must clear the host from the set by itself. The
    // delegate hears of changes only, so two refusals and one success give two states.
    sandbox.presentCertificate("echo", ServerCertificate::trusted);
    EXPECT_EQ(post("echo"), std::nullopt);
    EXPECT_TRUE(service->corruptedHosts()->empty());
    EXPECT_THAT(delegate->chainStates.get(), ElementsAre(ChainKind::corrupted, ChainKind::valid));
}

TEST_F(ServerTrustTest, RotatedKeyIsPickedUpAndTheRequestArrivesOnce)
{
    start();
    sandbox.presentCertificate("echo", ServerCertificate::otherKey);
    // The served keys change only after start(), together with the certificate, so the connection
    // depends on the list being fetched anew.
    sandbox.setSwitch("pins", "keys", QJsonObject{{"echo", "otherKey"}});

    EXPECT_EQ(post("echo"), std::nullopt);
    // The renewal must happen within the one request; a second arrival would mean that the payload
    // was sent twice.
    EXPECT_EQ(sandbox.requests("echo").size(), 1);
    EXPECT_THAT(loggedCodes(), testing::IsEmpty());
}

TEST_F(ServerTrustTest, PinnedKeyCountsOnlyInAChainThatVerifies)
{
    // A chain that verifies is refused by its pins; one that does not by the system's check, with its reason, so that
    // its error does not depend on whether a list has come yet.
    using Code = TransportErrorCode;
    // Only the forged chain gets past the system's check and is left to the pins, hence the plain
    // cancellation. The other two carry the system's reason.
    const std::vector<std::pair<ServerCertificate, Error>> refusals{
        {ServerCertificate::forged, cancelled},
        {ServerCertificate::expired, Error(TransportError{Code::serverCertificateHasBadDate})},
        {ServerCertificate::wrongHost, Error(TransportError{Code::serverCertificateUntrusted})},
    };
    start();
    for (const auto& [certificate, error] : refusals) {
        sandbox.presentCertificate("echo", certificate);
        EXPECT_EQ(post("echo"), error) << std::to_underlying(certificate);
    }
    // The list now names the very key that the server presents, which shows that a matching pin
    // does not make up for an unknown root.
    sandbox.presentCertificate("echo", ServerCertificate::unknownRoot);
    sandbox.setSwitch("pins", "keys", QJsonObject{{"echo", "unknownRoot"}});
    EXPECT_EQ(post("echo"), Error(TransportError{Code::serverCertificateHasUnknownRoot}));

    EXPECT_EQ(sandbox.traffic("echo").receivedBytes, 0);
}

TEST_F(ServerTrustTest, TrustedRootSkipsThePinsUnlessSwitchedOff)
{
    // Spaces and carriage returns at the line ends must not keep a PEM text from being read.
    const QString privateRoot = sandbox.rootPem(SandboxRoot::private_).replace("\n", " \r\n");
    // The unreadable entry stands first, to show that it does not stop the valid one after it from
    // being used.
    configuration.resources.trustedRootCertificates = QStringList{"not a certificate", privateRoot};
    start();
    EXPECT_EQ(post("mirror"), std::nullopt);
    // This chain ends in the configured root, and that is enough for a pinned host although the
    // system does not know the root.
    sandbox.presentCertificate("echo", ServerCertificate::privateRoot);
    EXPECT_EQ(post("echo"), std::nullopt);

    // The roots stay configured, so the switch alone accounts for the different result after the
    // second start().
    configuration.isEnabledSecTrustListValidator = false;
    start();
    EXPECT_EQ(post("echo"), Error(TransportError{TransportErrorCode::serverCertificateHasUnknownRoot}));
}

TEST_F(ServerTrustTest, RootValidatorChecksNameDatesAndRoot)
{
    // Builds a new validator for each case, so that nothing carries over from one root or
    // certificate to the next.
    const auto accepts = [&](const std::optional<QString>& root, ServerCertificate certificate) {
        const SecTrustValidator validator(std::make_shared<Base64CertificateEncoder>(),
                                          std::make_shared<LocalCertificateProvider>(root));
        return validator.validate(*challengeOf("echo", certificate).serverTrust);
    };
    const QString root = sandbox.rootPem();

    EXPECT_TRUE(accepts(root, ServerCertificate::trusted));
    EXPECT_FALSE(accepts(root, ServerCertificate::wrongHost));
    EXPECT_FALSE(accepts(root, ServerCertificate::expired));
    EXPECT_FALSE(accepts(root, ServerCertificate::privateRoot));
    // Without a root nothing can be verified, so even the good certificate is refused.
    EXPECT_FALSE(accepts(std::nullopt, ServerCertificate::trusted));
}

TEST_F(ServerTrustTest, BrokenValidatorRefusesListedHostsOnly)
{
    // With no root providers this validator cannot accept a chain ahead of the throwing one.
    const auto noRoot = std::make_shared<SecTrustListValidator>(nullptr, SecTrustListValidator::Providers());
    service = std::make_shared<HTTPPublicKeyPinningService>(HTTPPublicKeyPinningService::Dependencies{
        .hostsAndPinsStorage =
            std::make_shared<HostsAndPinsDefaultsStorage>(store::UserDefaults::standard(), "pins", std::nullopt),
        .secTrustValidator =
            std::make_shared<SecTrustValidator>(std::make_shared<Base64CertificateEncoder>(),
                                                std::make_shared<LocalCertificateProvider>(sandbox.rootPem())),
        .secTrustListValidator = noRoot,
        .certificateChainValidator = std::make_shared<ThrowingValidator>(),
        .hostAndPinsUrl = configuration.hostAndPinsURL,
        .untrustedConnectionPolicy = untrusted::Break{},
        .interactiveSyncQueue = DispatchQueue::serial("pinning"),
        .parameters = configuration.appParameters,
    });
    // This service was not made by start(), so its list has to be requested here; without one, no
    // host would count as listed.
    refresh();

    // An exception during the check counts as a refusal; it neither escapes nor lets the
    // connection through.
    EXPECT_EQ(post("echo"), cancelled);
    // The validator throws for any challenge, so this success shows that a host outside the list
    // does not depend on it.
    EXPECT_EQ(post("mirror"), std::nullopt);
}

TEST_F(ServerTrustTest, ChallengeIsAnsweredWhenThePinsCannotBeRequested)
{
    start();
    // The second start() takes an empty address, so the refresh that a wrong key calls for cannot
    // be made. The challenge must still get its answer, or the connection would wait without end.
    configuration.hostAndPinsURL = QUrl();
    start();

    submit(challengeOf("echo", ServerCertificate::otherKey));

    EXPECT_THAT(awaitAnswers(1), ElementsAre(cancelAuthenticationChallenge));
    EXPECT_EQ(service->hostsAndPinsListState(), SSLHostsAndPinsListState::requestFailed);
}

/// Pinned pages open in the web engine.
using ServerTrustInAWebView = test::OutsideThreadSanitizer<ServerTrustTest>;

TEST_F(ServerTrustInAWebView, LoadsAPinnedPageOnlyWithTheRightKey)
{
    start();
    // Each call opens a view of its own. The optional is empty while the page is loading, and is
    // declared before the view so that it outlives the callbacks that write to it.
    const auto loads = [&] {
        std::optional<bool> hasLoaded;
        web::WebView view;
        view.onChallenge = std::bind_front(&IHTTPPublicKeyPinningService::handleWebViewChallenge, service.get());
        view.onFinished = [&] { hasLoaded = true; };
        view.onFailed = [&](const Error&) { hasLoaded = false; };
        view.load({.url = QUrl(sandbox.url("echo", "/page"))});
        EXPECT_TRUE(test::waitUntil([&] { return hasLoaded.has_value(); }));
        // A wait that timed out leaves the optional empty, and value() then throws instead of
        // passing for a failed load.
        return hasLoaded.value();
    };

    sandbox.presentCertificate("echo", ServerCertificate::otherKey);
    EXPECT_FALSE(loads());
    // Has to come before the successful load below, which does send bytes.
    EXPECT_EQ(sandbox.traffic("echo").receivedBytes, 0);

    sandbox.presentCertificate("echo", ServerCertificate::trusted);
    EXPECT_TRUE(loads());
}

TEST(ExceptionCatcherTest, NamesAStandardExceptionAndLetsAnythingElseThrough)
{
    const Error error = BRMExceptionCatcher::catchException([] { throw std::range_error("broken"); }).error();

    // The domain is the class name without its namespace, and the description is what() of the
    // exception.
    EXPECT_EQ(error.domain(), "range_error");
    EXPECT_EQ(error.localizedDescription(), "broken");
    // An int does not derive from std::exception, so it must reach the caller unchanged.
    EXPECT_THROW(std::ignore = BRMExceptionCatcher::catchException([] { throw 1; }), int);
}

} // namespace
} // namespace parvelo::pinning
