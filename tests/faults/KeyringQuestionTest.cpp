#include "ParveloSDK/Parvelo.h"
#include "ParveloSDK/ParveloPaymentCoordinator.h"
#include "ParveloSDK/Services/Session/CustomerIdStorage.h"
#include "ParveloSDK/Theme/L10n.h"
#include "kits/keychain/BrenmarKeychainSDK.h"
#include "kits/keychain/KeychainInput.h"
#include "platform/core/device/HostApplication.h"
#include "platform/core/dispatch/DispatchQueue.h"
#include "platform/store/secrets/SecretServiceStore.h"
#include "tests/support/ConsoleMessages.h"
#include "tests/support/HostWindow.h"
#include "tests/support/KeyringSession.h"
#include "tests/support/Sandbox.h"
#include "tests/support/ScopedApplicationId.h"
#include "tests/support/Wait.h"
#include "tests/support/flow/QuietNetwork.h"
#include "tests/support/flow/SampleOrder.h"

#include <QApplication>
#include <QEvent>
#include <QJsonDocument>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <utility>

namespace parvelo::test {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// A display's pace.
constexpr auto framePeriod = 16ms;
/// Far above what a loaded machine takes between two frames under a sanitizer, far below the keyring's bound of 10 s.
constexpr auto longestFrameGap = 2s;
constexpr auto lateKeyring = "the keyring has not answered within 10 seconds";

/// Asks the window for a frame at a display's pace from a timer of the main thread, and keeps the longest time in which
/// no widget was painted: a main thread that waits shows as a gap as long as its wait.
class FrameMeter final : public QObject {
public:
    explicit FrameMeter(QWidget* window)
    {
        QApplication::instance()->installEventFilter(this);
        m_ticks.setInterval(framePeriod);
        QObject::connect(&m_ticks, &QTimer::timeout, window, [window] { window->update(); });
        m_ticks.start();
    }

    [[nodiscard]] Clock::duration longestGap() const { return std::max(m_longestGap, Clock::now() - m_lastFrame); }
    [[nodiscard]] int frames() const { return m_frames; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            const auto now = Clock::now();
            m_longestGap = std::max(m_longestGap, now - m_lastFrame);
            m_lastFrame = now;
            ++m_frames;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QTimer m_ticks;
    Clock::time_point m_lastFrame = Clock::now();
    Clock::duration m_longestGap{};
    int m_frames = 0;
};

/// The desktop of a launch: its keyring, and whether the application autolaunches the bus that starts the keyring's
/// daemon.
struct Desktop {
    Keyring keyring;
    bool autolaunchesItsBus = false;
};

/// A host's first purchase on a desktop whose keyring asks the user before it gives or keeps a secret, on the real
/// clock: the keyring's bound passes in real time, and nobody answers its question.
class KeyringQuestionTest : public testing::TestWithParam<Desktop> {
protected:
    void runLaunch(std::function<void()> step)
    {
        runLaunches({{.keyring = GetParam().keyring,
                      .run = std::move(step),
                      .hasADisplay = true,
                      .autolaunchesItsBus = GetParam().autolaunchesItsBus}});
    }

    void startPurchase()
    {
        Parvelo::shared().configure(*ParveloSettings::parse(QJsonDocument(sandbox.settings()).toJson()));
        coordinator = std::make_unique<ParveloPaymentCoordinator>(sampleConfiguration(), host.widget());
        coordinator->start();
    }

    [[nodiscard]] bool schedulePayable() const
    {
        const QWidget* pay = host.find("schedulePay");
        return pay && pay->isEnabled();
    }

    /// Ends what the keyring still does for the process: its questions are dismissed, and the calls behind them fail.
    static void dismissAndSettle()
    {
        for (int round = 0; round < 20 && !waitUntilQueuesIdle(2s); ++round)
            dismissKeyringQuestions();
        EXPECT_TRUE(waitUntilQueuesIdle(1s)) << "The keyring's calls did not end";
    }

    Sandbox sandbox;
    ScopedApplicationId application;
    HostWindow host{desktopSize};
    std::unique_ptr<ParveloPaymentCoordinator> coordinator;
};

TEST_P(KeyringQuestionTest, TheWindowKeepsPaintingAndThePurchaseGoesOnWhileNobodyAnswers)
{
    const auto firstStart = [this] {
        const ConsoleMessages console;
        const FrameMeter meter(host.widget());
        const auto started = Clock::now();
        startPurchase();

        bool hasAsked = false;
        for (int look = 0; look < 40 && !(hasAsked = keyringAsks()); ++look)
            (void)waitUntil([] { return false; }, 250ms);
        ASSERT_TRUE(hasAsked) << "The keyring asked nothing";
        ASSERT_TRUE(waitUntil([this] { return schedulePayable(); })) << "The schedule did not load";
        host.click("schedulePay");
        EXPECT_TRUE(waitUntil([this] { return host.shows(L10n::authTitle()); })) << "The sign-in did not open";
        EXPECT_TRUE(waitUntil([&] { return console.lines().join('\n').contains(lateKeyring); }, 30s))
            << console.lines().join('\n').toStdString();
        EXPECT_TRUE(keyringAsks()) << "The question was answered meanwhile, and waited for no longer";

        const auto longestGap = std::chrono::duration_cast<std::chrono::milliseconds>(meter.longestGap());
        const auto watched = std::chrono::duration_cast<std::chrono::seconds>(Clock::now() - started);
        std::printf("Longest time without a frame: %lld ms of %lld s, %d frames\n",
                    static_cast<long long>(longestGap.count()), static_cast<long long>(watched.count()),
                    meter.frames());
        EXPECT_LT(longestGap, longestFrameGap);
        EXPECT_EQ(console.lines().join('\n').count(lateKeyring), 1) << console.lines().join('\n').toStdString();

        // The purchase goes while the keyring still waits, and nothing that it left behind runs into a gone object.
        coordinator.reset();
        host.destroy();
        dismissAndSettle();
        EXPECT_TRUE(waitForQuietNetwork());
    };

    runLaunch(firstStart);
}

// The customer comes back to the desktop's question only once the purchase has gone on without it, and dismisses it:
// the console has said once already that the sign-in stays in memory, and says nothing more of it.
TEST_P(KeyringQuestionTest, SaysOnceThatTheSignInStaysInMemoryWhenTheQuestionIsDismissedLate)
{
    const auto dismissedLate = [this] {
        const ConsoleMessages console;
        startPurchase();
        bool hasAsked = false;
        for (int look = 0; look < 40 && !(hasAsked = keyringAsks()); ++look)
            (void)waitUntil([] { return false; }, 250ms);
        ASSERT_TRUE(hasAsked) << "The keyring asked nothing";
        ASSERT_TRUE(waitUntil([&] { return console.lines().join('\n').contains(lateKeyring); }, 30s))
            << console.lines().join('\n').toStdString();
        ASSERT_TRUE(waitUntil([this] { return schedulePayable(); })) << "The schedule did not load";

        dismissAndSettle();
        EXPECT_EQ(console.linesWith("will not outlast this process").size(), 1)
            << console.lines().join('\n').toStdString();
        coordinator.reset();
        host.destroy();
        EXPECT_TRUE(waitForQuietNetwork());
    };

    runLaunch(dismissedLate);
}

// The customer chooses a password for the new keyring only once the purchase has gone on without it: the sign-in that
// waited for the answer is in the keyring, for the next launch, and the console has not taken that back.
/// A desktop whose keyring is made as the first secret is stored: the question that the customer answers late.
using NewKeyringQuestionTest = KeyringQuestionTest;

TEST_P(NewKeyringQuestionTest, ASignInThatTheKeyringTakesLateIsKeptThere)
{
    const auto answeredLate = [this] {
        const ConsoleMessages console;
        startPurchase();
        bool hasAsked = false;
        for (int look = 0; look < 40 && !(hasAsked = keyringAsks()); ++look)
            (void)waitUntil([] { return false; }, 250ms);
        ASSERT_TRUE(hasAsked) << "The keyring asked nothing";
        ASSERT_TRUE(waitUntil([&] { return console.lines().join('\n').contains(lateKeyring); }, 30s))
            << console.lines().join('\n').toStdString();

        answerKeyringQuestion("password");
        EXPECT_TRUE(waitUntilQueuesIdle(10s)) << "The keyring's call did not end once answered";
        // Read from the keyring itself, past every memory of the process, and off the main thread.
        std::promise<Result<QByteArray, keychain::KeychainError>> reading;
        auto stored = reading.get_future();
        DispatchQueue::global().async([&reading] {
            const keychain::BrenmarKeychainSDK sdk(
                std::make_shared<keychain::KeychainInput>(
                    std::make_shared<store::SecretServiceStore>(HostApplication::current()->identifier())),
                keychain::BrenmarKeychainSDK::DevicePasscodeRequirement::optional);
            reading.set_value(sdk.makeKeychain()->data(CustomerIdStorage::keychainKey()));
        });
        ASSERT_TRUE(waitUntil([&] { return stored.wait_for(0s) == std::future_status::ready; }, 10s));
        EXPECT_EQ(stored.get(), sampleConfiguration().customer.id.toUtf8()) << "The late store did not take effect";
        EXPECT_EQ(console.linesWith("will not outlast this process").size(), 1)
            << console.lines().join('\n').toStdString();
        coordinator.reset();
        host.destroy();
        EXPECT_TRUE(waitForQuietNetwork());
    };

    runLaunch(answeredLate);
}

TEST_P(KeyringQuestionTest, TheHostMayExitWhileTheQuestionIsOpen)
{
    // As a customer who closes the application rather than answer: the launch fails on a crash or a critical at exit.
    const auto exitingWhileAsked = [this] {
        startPurchase();
        bool hasAsked = false;
        for (int look = 0; look < 40 && !(hasAsked = keyringAsks()); ++look)
            (void)waitUntil([] { return false; }, 250ms);
        ASSERT_TRUE(hasAsked) << "The keyring asked nothing";
        coordinator.reset();
        host.destroy();
        // The process ends here, with the question and the keychain's call behind it still open.
    };

    runLaunch(exitingWhileAsked);
}

std::string nameOf(const testing::TestParamInfo<Desktop>& each)
{
    if (each.param.autolaunchesItsBus)
        return "AbsentOnAnAutolaunchedBus";
    return each.param.keyring == Keyring::locked ? "Locked" : "Absent";
}

INSTANTIATE_TEST_SUITE_P(All, KeyringQuestionTest,
                         testing::Values(Desktop{Keyring::absent}, Desktop{Keyring::locked},
                                         Desktop{.keyring = Keyring::absent, .autolaunchesItsBus = true}),
                         nameOf);
INSTANTIATE_TEST_SUITE_P(All, NewKeyringQuestionTest,
                         testing::Values(Desktop{Keyring::absent},
                                         Desktop{.keyring = Keyring::absent, .autolaunchesItsBus = true}),
                         nameOf);

} // namespace
} // namespace parvelo::test
