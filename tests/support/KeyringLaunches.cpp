// The launches of a test, which run the test's own program again, for one of its steps at a time.

#include "tests/support/KeyringSession.h"
#include "tests/support/Wait.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <chrono>
#include <gtest/gtest.h>
#include <map>

namespace parvelo::test {

namespace {

constexpr auto launchVariable = "PARVELO_TEST_LAUNCH";

void launch(const LaunchStep& launched, int step)
{
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    const QString testName = QString("%1.%2").arg(test->test_suite_name(), test->name());
    // The tests of one program share its home: each test's launches keep their keyring and the SDK's files apart from
    // what the tests before it left there.
    const QString ownFolder = QDir::home().filePath(QString(testName).replace('/', '-'));
    // The test's process runs as a host that makes GLib's criticals fatal, where one of ours, at exit too, is a crash;
    // the daemons of the session run as they are.
    std::map<QString, QString> environment{{launchVariable, QString::number(step)},
                                           {"XDG_DATA_HOME", ownFolder + "/data"},
                                           {"XDG_CONFIG_HOME", ownFolder + "/config"}};
    // The libraries that a window on a display brings in are let go of as the process ends, and the leak checker can
    // name neither them nor what they kept; the launches without a display check the same code for leaks.
    if (launched.hasADisplay)
        environment.emplace("ASAN_OPTIONS", qEnvironmentVariable("ASAN_OPTIONS") + ":detect_leaks=0");
    const LaunchOutcome outcome =
        runInALaunch(launched.keyring, "env",
                     {"G_DEBUG=fatal-criticals", QCoreApplication::applicationFilePath(), "--gtest_filter=" + testName},
                     environment, launched.hasADisplay, launched.autolaunchesItsBus);
    EXPECT_TRUE(outcome.succeeded) << outcome.output.constData();
    // A critical that comes once the process has begun to end may not stop it, but is still one of ours.
    EXPECT_FALSE(outcome.output.contains("-CRITICAL **")) << outcome.output.constData();
    // The session bus says so as it starts the desktop's prompter for the daemon.
    if (!launched.mayAskToUnlock) {
        EXPECT_FALSE(outcome.output.contains("org.gnome.keyring.SystemPrompter")) << outcome.output.constData();
    }
}

} // namespace

bool runLaunches(Keyring keyring, const std::vector<std::function<void()>>& steps)
{
    std::vector<LaunchStep> inOneKeyring;
    for (const auto& each : steps)
        inOneKeyring.push_back({.keyring = keyring, .run = each});
    return runLaunches(inOneKeyring);
}

bool runLaunches(const std::vector<LaunchStep>& steps)
{
    if (qEnvironmentVariableIsSet(launchVariable)) {
        steps.at(qEnvironmentVariableIntValue(launchVariable)).run();
        return false;
    }
    for (int step = 0; step < std::ssize(steps); ++step)
        launch(steps.at(step), step);
    return true;
}

bool keyringAsks()
{
    // Without waiting on the main thread, whose window is what a test of the keyring's questions watches.
    QProcess search;
    search.start("xdotool", {"search", "--onlyvisible", "--class", "gcr-prompter"});
    EXPECT_TRUE(waitUntil([&] { return search.state() == QProcess::NotRunning; }));
    return !search.readAllStandardOutput().trimmed().isEmpty();
}

void dismissKeyringQuestions()
{
    using namespace std::chrono_literals;
    // A keyring that was asked several things asks them one after another.
    constexpr int maxLooks = 60;
    for (int looks = 0, quietLooks = 0; quietLooks < 3 && looks < maxLooks; ++looks) {
        if (!keyringAsks()) {
            ++quietLooks;
            (void)waitUntil([] { return false; }, 300ms);
            continue;
        }
        quietLooks = 0;
        QProcess press;
        press.start("sh", {"-c", "for window in $(xdotool search --onlyvisible --class gcr-prompter); do "
                                 "xdotool windowfocus --sync $window key --clearmodifiers Escape; done"});
        ASSERT_TRUE(waitUntil([&] { return press.state() == QProcess::NotRunning; }));
        (void)waitUntil([] { return false; }, 300ms);
    }
}

void answerKeyringQuestion(const QString& password)
{
    QProcess typing;
    // The new keyring's question has two fields, the password and its confirmation, and goes on with Return.
    typing.start("sh", {"-c",
                        "window=$(xdotool search --onlyvisible --class gcr-prompter | head -n 1) && "
                        "xdotool windowfocus --sync $window && xdotool type --delay 20 \"$0\" && xdotool key Tab && "
                        "xdotool type --delay 20 \"$0\" && xdotool key Return",
                        password});
    ASSERT_TRUE(waitUntil([&] { return typing.state() == QProcess::NotRunning; }));
    EXPECT_EQ(typing.exitCode(), 0) << typing.readAllStandardError().constData();
}

} // namespace parvelo::test
