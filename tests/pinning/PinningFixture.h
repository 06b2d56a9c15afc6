/*
 * Runs a pinning service against sandbox servers and records what it tells its delegate, its
 * metrics output and the log. A test may change `configuration`, then calls start() to build the
 * service and fetch the first list, and after that refreshes, posts or submits challenges and
 * compares the records. Work that ends later is waited for here, and its callbacks share ownership
 * of what they write to, so one that comes after a failed wait still has a place to write.
 * TearDown waits for the service to be released before the fixture's members go.
 */
#pragma once

#include "kits/pinning/HPKPServiceAssembly.h"
#include "kits/reliability/metrics/MetricsRegistry.h"
#include "platform/core/TransportError.h"
#include "platform/net/HttpSession.h"
#include "tests/support/RecordedLogs.h"
#include "tests/support/Sandbox.h"
#include "tests/support/ScopedApplicationId.h"
#include "tests/support/Wait.h"

#include <gmock/gmock.h>

#include <atomic>
#include <memory>

namespace parvelo::pinning {

inline const Error cancelled = TransportError{TransportErrorCode::cancelled};

struct RecordingDelegate final : HTTPPublicKeyPinningServiceDelegate {
    void didChangeHostsAndPinsListState(IHTTPPublicKeyPinningService&, SSLHostsAndPinsListState state) override
    {
        listStates.with([&](auto& all) { all.push_back(state); });
    }

    void didChangeCertificateChainState(IHTTPPublicKeyPinningService&,
                                        const SSLCertificateChainCorruptedState& state) override
    {
        chainStates.with([&](auto& all) { all.push_back(state.kind); });
    }

    void didRefuseHostsAndPinsList(IHTTPPublicKeyPinningService&, const RefusedHostsAndPins& refusal) override
    {
        refusals.with([&](auto& all) { all.push_back(refusal.problem); });
    }

    Guarded<std::vector<SSLHostsAndPinsListState>> listStates;
    Guarded<QStringList> refusals;
    Guarded<std::vector<SSLCertificateChainCorruptedState::Kind>> chainStates;
};

struct RecordingMetrics final : reliability::IMetricsOutput {
    void log(const reliability::BasicEvent& event) override
    {
        // The parameters follow the name with nothing between, so an event without any reads
        // "sslPinning.pinUpdate.success{}".
        events.with([&](QStringList& all) { all << event.name + QString(event.parameters.serialize()); });
    }

    Guarded<QStringList> events;
};

/// A pinning service before the sandbox, whose list pins "echo" and "analytics" and leaves "mirror" out.
class PinningFixture : public testing::Test {
protected:
    PinningFixture() { reliability::MetricsRegistry::shared()->addOutput(metrics); }

    void TearDown() override
    {
        EXPECT_THAT(sandbox.refusals(), testing::IsEmpty());
        // Gives up the fixture's share and watches the rest: the wait fails if something still
        // holds the service. Without a start() the pointer is null and counts as expired at once.
        const std::weak_ptr<HTTPPublicKeyPinningService> released = std::exchange(service, nullptr);
        EXPECT_TRUE(test::waitUntil([&] { return released.expired(); }));
        // Lets queued work finish while the sandbox, the log and the recorders still exist.
        waitUntilQueuesIdle();
    }

    void start()
    {
        // The configuration is read here, so a change made after start() does not reach this
        // service.
        service = HPKPServiceAssembly::build(configuration);
        // Set before the first request, so that the delegate hears of its outcome too.
        service->setDelegate(delegate);
        refresh();
    }

    void refresh()
    {
        const auto hasEnded = std::make_shared<std::atomic<bool>>(false);
        service->requestHostsAndPins([hasEnded] { *hasEnded = true; });
        // A timeout leaves this function only: the warden is not made, but the calling test goes
        // on.
        ASSERT_TRUE(test::waitUntil([&] { return hasEnded->load(); }));
        service->makePinWarden();
    }

    /// Posts over a new connection; gives the error, if any.
    std::optional<Error> post(const QString& name)
    {
        const auto outcome = std::make_shared<Guarded<std::optional<Result<net::HttpResponse>>>>();
        net::HttpSession session(net::HttpSessionConfiguration::ephemeral(), service);
        session.send({.url = QUrl(sandbox.url(name, "/pay")), .method = "POST", .body = "{}"},
                     [outcome](Result<net::HttpResponse> response) { outcome->set(std::move(response)); });
        // EXPECT, as ASSERT cannot be used in a function that returns a value. After a timeout the
        // outcome is empty and value() below throws.
        EXPECT_TRUE(test::waitUntil([&] { return outcome->get().has_value(); }));
        waitUntilQueuesIdle();
        const Result<net::HttpResponse> response = outcome->get().value();
        return response ? std::nullopt : std::optional(response.error());
    }

    net::AuthChallenge challengeOf(const QString& name, test::ServerCertificate certificate)
    {
        const auto chain = crypto::Certificate::allFromPem(sandbox.chainPem(name, certificate));
        return {sandbox.host(name), crypto::Trust::forServer(chain, sandbox.host(name))};
    }

    /// A completion that appends the answer it is given to `answers`.
    [[nodiscard]] net::ChallengeCompletion recordingAnswer() const
    {
        // Copies the shared pointer instead of capturing `this`, so a late answer does not touch a
        // destroyed fixture.
        return [answers = answers](net::ChallengeDisposition disposition, const auto&) {
            answers->with([&](auto& all) { all.push_back(disposition); });
        };
    }

    /// Hands a challenge to the service; its answer is appended to `answers`.
    void submit(const net::AuthChallenge& challenge) { service->handleChallenge(challenge, recordingAnswer()); }

    std::vector<net::ChallengeDisposition> awaitAnswers(std::size_t count)
    {
        EXPECT_TRUE(test::waitUntil([&] { return answers->get().size() >= count; }));
        // Lets surplus answers arrive as well, so that a test expecting `count` of them fails on
        // one more.
        waitUntilQueuesIdle();
        // Empties the record, so the next call counts from zero.
        return answers->exchange({});
    }

    QStringList loggedCodes() const
    {
        QStringList codes;
        for (const reliability::LogEntry& entry : log.entries()) {
            codes << entry.metadata.value().value("code").toString();
        }
        return codes;
    }

    QStringList events() const
    {
        waitUntilQueuesIdle();
        return metrics->events.get();
    }

    std::size_t pinsRequestCount() const { return sandbox.requests("pins").size(); }

    using Answers = Guarded<std::vector<net::ChallengeDisposition>>;

    // Declared before `configuration`, whose initializers call it, and so also destroyed after it
    // and after the service.
    test::Sandbox sandbox;
    test::ScopedApplicationId application;
    test::RecordedLogs log;
    std::shared_ptr<RecordingMetrics> metrics = std::make_shared<RecordingMetrics>();
    std::shared_ptr<RecordingDelegate> delegate = std::make_shared<RecordingDelegate>();
    std::shared_ptr<Answers> answers = std::make_shared<Answers>();
    HPKPServiceConfiguration configuration{
        .hostAndPinsURL = QUrl(sandbox.url("pins", "/v1")),
        .cachedHostsAndPinsDefaultsKey = "pins",
        .appParameters = {.version = "1.2", .origin = "tests"},
        .resources = {.serviceRootCertificate = QString(sandbox.rootPem())},
    };
    // Null until start().
    std::shared_ptr<HTTPPublicKeyPinningService> service;
};

} // namespace parvelo::pinning
