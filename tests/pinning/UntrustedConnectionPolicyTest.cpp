/*
 * Checks how the service answers challenges with a wrong key when the policy asks the user or lets
 * the connection continue. The asking policy stores each decision callback instead of calling it,
 * so a test can look at the service while the question is open and answer later, or too late.
 */
#include "tests/pinning/PinningFixture.h"

namespace parvelo::pinning {
namespace {

using test::ServerCertificate;
using testing::ElementsAre;
using enum net::ChallengeDisposition;

class UntrustedConnectionPolicyTest : public PinningFixture {
protected:
    UntrustedConnectionPolicyTest()
    {
        // Captures the shared pointer by value, so that a late question still has somewhere to go
        // after the fixture is gone.
        const auto askUser = [questions = questions](auto&, const QString&, untrusted::Interactive::Decision decide) {
            questions->with([&](auto& all) { all.push_back(decide); });
        };
        configuration.untrustedConnectionPolicy = untrusted::Interactive{askUser};
    }

    void submitWrongKey(const QString& name) { submit(challengeOf(name, ServerCertificate::otherKey)); }

    void awaitCorruptedHosts(std::size_t count)
    {
        const auto isReached = [&] { return service->corruptedHosts() && service->corruptedHosts()->size() == count; };
        ASSERT_TRUE(test::waitUntil(isReached));
        // The host may be marked before its question is stored; idle queues mean that both are
        // done.
        waitUntilQueuesIdle();
    }

    using Questions = Guarded<std::vector<untrusted::Interactive::Decision>>;

    std::shared_ptr<Questions> questions = std::make_shared<Questions>();
};

TEST_F(UntrustedConnectionPolicyTest, OneAnswerCoversAllHostsUntilACheckPasses)
{
    start();
    submitWrongKey("echo");
    submitWrongKey("analytics");
    awaitCorruptedHosts(2);
    // Two hosts wait on a single question, and its answer below releases both.
    ASSERT_EQ(questions->get().size(), 1);

    questions->get().back()(true);
    EXPECT_THAT(awaitAnswers(2), ElementsAre(performDefaultHandling, performDefaultHandling));
    submitWrongKey("echo");
    EXPECT_THAT(awaitAnswers(1), ElementsAre(performDefaultHandling));

    // A passed check forgets the earlier consent, so the next wrong key asks again. It also takes
    // echo out of the corrupted set, which returns to two with that key.
    submit(challengeOf("echo", ServerCertificate::trusted));
    EXPECT_THAT(awaitAnswers(1), ElementsAre(useCredential));
    submitWrongKey("echo");
    awaitCorruptedHosts(2);
    ASSERT_EQ(questions->get().size(), 2);
    questions->get().back()(false);
    EXPECT_THAT(awaitAnswers(1), ElementsAre(cancelAuthenticationChallenge));
}

TEST_F(UntrustedConnectionPolicyTest, WaitingChallengeIsCancelledOnceWhenTheServiceGoes)
{
    start();
    submitWrongKey("echo");
    awaitCorruptedHosts(1);

    service.reset();
    EXPECT_THAT(awaitAnswers(1), ElementsAre(cancelAuthenticationChallenge));

    // The decision outlives the service; calling it now must not answer the challenge a second
    // time.
    questions->get().at(0)(true);
    EXPECT_THAT(awaitAnswers(0), testing::IsEmpty());
}

TEST_F(UntrustedConnectionPolicyTest, ContinuingStillLeavesTheSystemCheck)
{
    configuration.untrustedConnectionPolicy = untrusted::Continue{};
    start();

    sandbox.presentCertificate("echo", ServerCertificate::otherKey);
    EXPECT_EQ(post("echo"), std::nullopt);
    // Continuing waives only the pins: an expired certificate still fails.
    sandbox.presentCertificate("echo", ServerCertificate::expired);
    EXPECT_EQ(post("echo"), Error(TransportError{TransportErrorCode::serverCertificateHasBadDate}));
}

} // namespace
} // namespace parvelo::pinning
