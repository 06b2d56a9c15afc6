/*
 * Puts a session's server trust challenges in the hands of the test. A request is sent, next()
 * takes the challenge that the handler has kept, the test answers it at a moment of its choosing,
 * and the awaited outcome shows what the answer led to. The sandbox's count of received bytes, or
 * of recorded requests, then tells whether anything of a refused request reached the server.
 */
#include "platform/core/dispatch/DispatchQueue.h"
#include "platform/net/trust/WeakChallengeHandler.h"
#include "tests/platform/net/SessionFixture.h"

namespace parvelo::net {
namespace {

using namespace std::chrono_literals;
using Code = TransportErrorCode;
using Disposition = ChallengeDisposition;
using test::ServerCertificate;

/// Keeps each challenge for the test to answer.
class HeldChallenges final : public ChallengeHandler {
public:
    struct Held {
        AuthChallenge challenge;
        ChallengeCompletion answer;
    };

    void handleChallenge(const AuthChallenge& challenge, ChallengeCompletion completion) override
    {
        m_held.set(Held{challenge, std::move(completion)});
    }

    // Takes the challenge out and leaves the slot empty, so that the following call waits for a
    // new one. There is a single slot: a second challenge that arrives before this call replaces
    // the first. When none arrives in time the expectation fails and value() throws.
    Held next()
    {
        EXPECT_TRUE(test::waitUntil([this] { return m_held.get().has_value(); }));
        return m_held.exchange(std::nullopt).value();
    }

private:
    Guarded<std::optional<Held>> m_held;
};

class ChallengeTest : public SessionFixture {
protected:
    qint64 bytesAtServer() const { return sandbox.traffic("echo").receivedBytes; }

    // Declared before the session, whose initializer passes it on.
    std::shared_ptr<HeldChallenges> handler = std::make_shared<HeldChallenges>();
    HttpSession session{HttpSessionConfiguration::ephemeral(), handler};
    Outcomes<HttpResponse> outcomes;
};

TEST_F(ChallengeTest, ALateCancelLeavesNoByteAtTheServer)
{
    session.send(payment(), outcomes.completion());
    const auto held = handler->next();
    EXPECT_EQ(held.challenge.host, sandbox.host("echo"));
    EXPECT_EQ(held.challenge.serverTrust->certificates().front().spkiSha256().toBase64(), sandbox.pin("echo"));

    // The answers come while the test is already waiting below. The lambda has its own copy of the
    // completion. The second answer contradicts the first and must change nothing: the outcome
    // stays cancelled and no byte follows.
    DispatchQueue::global().asyncAfter(300ms, [held] {
        held.answer(Disposition::cancelAuthenticationChallenge, {});
        held.answer(Disposition::performDefaultHandling, {});
    });

    EXPECT_EQ(failureOf(outcomes.await()), Code::cancelled);
    EXPECT_EQ(bytesAtServer(), 0);
}

TEST_F(ChallengeTest, DefaultHandlingRefusesUnsoundChains)
{
    HttpSession plain;
    const std::pair<ServerCertificate, Code> cases[] = {
        {ServerCertificate::wrongHost, Code::serverCertificateUntrusted},
        {ServerCertificate::expired, Code::serverCertificateHasBadDate},
        {ServerCertificate::unknownRoot, Code::serverCertificateHasUnknownRoot},
    };
    for (const auto& [certificate, code] : cases) {
        sandbox.presentCertificate("echo", certificate);
        EXPECT_EQ(failureOf(fetchWith(plain, payment())), code);
    }
    EXPECT_EQ(bytesAtServer(), 0);
}

TEST_F(ChallengeTest, OnlyACredentialForThePresentedChainAdmitsAPrivateRoot)
{
    sandbox.presentCertificate("echo", ServerCertificate::privateRoot);
    const Credential another{crypto::Trust::forSigner(crypto::Certificate::allFromPem(sandbox.chainPem("echo")))};
    // The first pass gives no credential at all, the second a trust that was not taken from the
    // challenge. Both must end as if the private root were simply unknown.
    for (const auto& credential : {std::optional<Credential>(), std::optional(another)}) {
        // A collector of its own for each pass, since await() returns the first result that a
        // collector ever got.
        const Outcomes<HttpResponse> refused;
        session.send(payment(), refused.completion());
        handler->next().answer(Disposition::useCredential, credential);
        EXPECT_EQ(failureOf(refused.await()), Code::serverCertificateHasUnknownRoot);
    }

    session.send(payment(), outcomes.completion());
    const auto held = handler->next();
    held.answer(Disposition::useCredential, Credential{*held.challenge.serverTrust});

    EXPECT_TRUE(outcomes.await());
    // Three payments were sent, two refused and one admitted, so one request is on record.
    EXPECT_EQ(sandbox.requests("echo").size(), 1U);
}

TEST_F(ChallengeTest, AnUnansweredChallengeEndsWithACancelOrTheDeadline)
{
    const auto task = session.send(payment(), outcomes.completion());
    const auto held = handler->next();
    task->cancel();
    EXPECT_EQ(failureOf(outcomes.await()), Code::cancelled);
    // The task has completed by now. This late answer must not revive it, which the byte count at
    // the end would show.
    held.answer(Disposition::performDefaultHandling, {});

    // Nobody takes this challenge from the handler, so it stays unanswered until the request's own
    // 300 ms are over.
    EXPECT_EQ(failureOf(fetchWith(session, {.url = url(), .timeout = 300ms})), Code::timedOut);
    EXPECT_EQ(bytesAtServer(), 0);
}

TEST_F(ChallengeTest, AnotherSessionsConnectionSparesNobodyTheChallenge)
{
    HttpSession trusting;
    // Leaves behind a connection to the same server that has already passed the default checks.
    // The second session must not profit from it: its handler's target is gone, and its request is
    // expected to end as cancelled.
    ASSERT_TRUE(fetchWith(trusting, {url()}));
    const auto gone = std::make_shared<WeakChallengeHandler>(std::weak_ptr<ChallengeHandler>());
    HttpSession orphaned(HttpSessionConfiguration::standard(), gone);

    EXPECT_EQ(failureOf(fetchWith(orphaned, {url()})), Code::cancelled);
}

TEST_F(ChallengeTest, EveryProbeIsChallengedAndSendsNothing)
{
    const std::pair<Disposition, std::optional<Code>> cases[] = {
        {Disposition::performDefaultHandling, std::nullopt},
        {Disposition::cancelAuthenticationChallenge, Code::cancelled},
    };
    // The first probe succeeds, which is the nullopt row, and still the second pass has to get a
    // challenge of its own from next().
    for (const auto& [disposition, failure] : cases) {
        const Outcomes<void> probe;
        session.probe(url(), probe.completion());
        handler->next().answer(disposition, {});
        EXPECT_EQ(failureOf(probe.await()), failure);
    }
    EXPECT_EQ(bytesAtServer(), 0);
}

} // namespace
} // namespace parvelo::net
