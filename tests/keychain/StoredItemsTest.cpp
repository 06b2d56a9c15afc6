#include "kits/keychain/BrenmarKeychainSDK.h"
#include "kits/keychain/KeychainInput.h"
#include "platform/store/Files.h"
#include "tests/support/ScopedApplicationId.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <functional>
#include <gtest/gtest.h>

namespace parvelo::keychain {
namespace {

constexpr auto launchVariable = "PARVELO_TEST_LAUNCH";
constexpr auto key = "_sessionKey";
constexpr auto token = "refresh-token-5f1c9e";
constexpr int launchTimeoutMilliseconds = 120'000;

/// The daemon ends with the session bus, and the bus with the program.
constexpr auto withUnlockedKeyring = R"(
    printf password | gnome-keyring-daemon --unlock --components=secrets >/dev/null 2>&1
    exec "$@")";

const auto noSuchItem = std::unexpected(KeychainError::unknown(-25300));

std::shared_ptr<IKeychain> makeKeychain(const std::optional<QString>& service = {})
{
    const auto passcode = BrenmarKeychainSDK::DevicePasscodeRequirement::optional;
    return BrenmarKeychainSDK(std::make_shared<KeychainInput>(), passcode).makeKeychain({}, service);
}

/// Runs the current test again in a new process and a new desktop session, over the same home folder.
void launchWithKeyring(int launch)
{
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    const QString filter = QString("--gtest_filter=%1.%2").arg(test->test_suite_name(), test->name());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(launchVariable, QString::number(launch));

    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start("dbus-run-session",
                  {"--", "sh", "-c", withUnlockedKeyring, "sh", QCoreApplication::applicationFilePath(), filter});
    ASSERT_TRUE(process.waitForFinished(launchTimeoutMilliseconds));
    EXPECT_TRUE(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        << process.readAll().constData();
}

/// Runs each step in a launch of its own, beside a real keyring. True in the process that started them.
bool runLaunches(const std::vector<std::function<void()>>& steps)
{
    if (qEnvironmentVariableIsSet(launchVariable)) {
        steps.at(qEnvironmentVariableIntValue(launchVariable))();
        return false;
    }
    for (int launch = 0; launch < std::ssize(steps); ++launch)
        launchWithKeyring(launch);
    return true;
}

void expectTokenInNoFile()
{
    QDirIterator files(QDir::homePath(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext())
        EXPECT_FALSE(store::readFile(files.next()).value().contains(token)) << qPrintable(files.filePath());
}

void expectItemsAreReplacedAndRemoved()
{
    const auto keychain = makeKeychain();
    EXPECT_EQ(keychain->data(key), noSuchItem);
    EXPECT_EQ(keychain->removeValue(key), noSuchItem);

    for (const QByteArray& value : {QByteArray("first"), QByteArray(), QByteArray("\0\xff\0", 3)}) {
        EXPECT_TRUE(keychain->set(value, key));
        EXPECT_EQ(makeKeychain()->data(key), value);
    }
    EXPECT_EQ(KeychainInput().set("another", key, {}), std::unexpected(KeychainError::unknown(-25299)));

    EXPECT_TRUE(keychain->removeValue(key));
    EXPECT_EQ(keychain->data(key), noSuchItem);
}

void expectItemsAreKeptApart()
{
    EXPECT_TRUE(makeKeychain("cards")->set(token, key));
    EXPECT_EQ(makeKeychain("orders")->data(key), noSuchItem);
    {
        const test::ScopedApplicationId otherApplication;
        EXPECT_EQ(makeKeychain()->data(key), noSuchItem);
        EXPECT_EQ(makeKeychain()->removeValue(key), noSuchItem);
    }
    EXPECT_EQ(makeKeychain()->data(key), QByteArray(token));
}

TEST(StoredItems, LiveInMemoryWithoutASecretService)
{
    const test::ScopedApplicationId shop;
    expectItemsAreReplacedAndRemoved();
    expectItemsAreKeptApart();
    expectTokenInNoFile();
}

TEST(StoredItems, SurviveARestartInARealKeyring)
{
    const auto firstLaunch = [] {
        expectItemsAreReplacedAndRemoved();
        expectItemsAreKeptApart();
    };
    const auto secondLaunch = [] { EXPECT_EQ(makeKeychain("cards")->data(key), QByteArray(token)); };

    if (runLaunches({firstLaunch, secondLaunch}))
        expectTokenInNoFile();
}

} // namespace
} // namespace parvelo::keychain
