#include "ParveloSDK/Container/ProductKeychain.h"
#include "ParveloSDK/Parvelo.h"
#include "ParveloSDK/Services/SSO/SSOCredentialStorage.h"
#include "kits/keychain/BrenmarKeychainSDK.h"
#include "kits/keychain/KeychainInput.h"
#include "kits/reliability/storage/LoggerDirectory.h"
#include "platform/core/device/HostApplication.h"
#include "platform/store/Directories.h"
#include "platform/store/Files.h"
#include "platform/store/secrets/SecretServiceStore.h"
#include "tests/faults/FaultFixture.h"
#include "tests/faults/HostProcess.h"
#include "tests/support/ConsoleMessages.h"
#include "tests/support/FilePermissions.h"
#include "tests/support/KeyringSession.h"
#include "tests/support/flow/StoredSignIn.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <atomic>
#include <memory>
#include <optional>
#include <ostream>

namespace parvelo::test {
namespace {

using enum ParveloPaymentCoordinatorResult;

// Before `main`, so that every thread of the program has given the power up.
[[gnu::constructor]] void obeyFilePermissionsFromTheStart()
{
    obeyFilePermissions();
}

struct StoredFile {
    std::string name;
    QString (*path)();
};

const std::vector<StoredFile> files{
    {"LogStore", [] { return reliability::loggerDirectory().value() + "/Vesk.sqlite"; }},
    {"Defaults", [] { return store::preferencesDirectory() + "/parvelo-defaults.cbor"; }},
    {"ConfigurationCopy", [] { return store::applicationSupportDirectory() + "/parvelo-sdk-config.json"; }},
};

/// Starts with the files that an abandoned purchase has left.
class DamagedFileTest : public FaultFixture, public ::testing::WithParamInterface<StoredFile> {
protected:
    void SetUp() override
    {
        prepare(routes::savedCard);
        startPurchase();
        buyer.goOnTo(Screen::schedule);
        ASSERT_TRUE(waitFor([this] { return file.size() > 0; }));
        buyer.leave();
        ASSERT_EQ(soundResult(), dismissed);
    }

    void TearDown() override
    {
        folder.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        FaultFixture::TearDown();
    }

    /// The first download of the configuration fails, so that its copy is needed.
    void expectPurchaseCompletes()
    {
        sandbox.script("configuration", {.path = ".json", .status = 500});
        startPurchase();
        buy();
        EXPECT_EQ(waitForResult(), success);
        EXPECT_EQ(charges(), 1);
    }

    QFile file{GetParam().path()};
    QFile folder{QFileInfo(file).path()};
};

TEST_P(DamagedFileTest, CorruptFileDoesNotStopThePurchase)
{
    const QByteArray garbage(file.size(), '\xA5');
    ASSERT_TRUE(file.open(QFile::WriteOnly));
    ASSERT_EQ(file.write(garbage), garbage.size());
    file.close();

    expectPurchaseCompletes();
}

TEST_P(DamagedFileTest, ReadOnlyFileAndFolderDoNotStopThePurchase)
{
    ASSERT_TRUE(file.setPermissions(QFile::ReadOwner));
    // The payment records share the application's data folder, and in a read-only one no payment starts (as the
    // records' own fault tests show), so only the file is read-only there.
    if (QFileInfo(folder).absoluteFilePath() != QFileInfo(store::applicationSupportDirectory()).absoluteFilePath()) {
        ASSERT_TRUE(folder.setPermissions(QFile::ReadOwner | QFile::ExeOwner));
    }
    ASSERT_FALSE(file.open(QFile::Append));

    expectPurchaseCompletes();
}

INSTANTIATE_TEST_SUITE_P(All, DamagedFileTest, ::testing::ValuesIn(files),
                         [](const auto& each) { return each.param.name; });

using NoSecretServiceTest = FaultFixture;

TEST_F(NoSecretServiceTest, SignInLastsForTheProcess)
{
    ASSERT_FALSE(store::SecretServiceStore::isAvailable());
    prepare(routes::signIn);
    sandbox.setSwitch("sso", "skipSmsStep", true);
    startPurchase();
    buy();
    ASSERT_EQ(soundResult(), success);

    startPurchase();
    buy();

    EXPECT_EQ(waitForResult(), success);
    EXPECT_EQ(sandbox.requests("backend", "/register_link").size(), 1U);
}

using LockedKeyringTest = FaultFixture;

TEST_F(LockedKeyringTest, SignInLastsForTheProcess)
{
    const auto signInsAndOrders = [this] {
        const auto codeExchanges = std::ranges::count_if(sandbox.requests("sso", "/auth/token"), [](const auto& each) {
            return each.formValue("grant_type") == "authorization_code";
        });
        return std::tuple(sandbox.requests("backend", "/register_link").size(), codeExchanges,
                          sandbox.requests("backend", "/create").size());
    };
    const auto purchases = [&] {
        ASSERT_TRUE(store::SecretServiceStore::isAvailable());
        ASSERT_FALSE(store::SecretServiceStore("probe").add({.account = "probe"}, "secret")) << "The keyring stores";
        prepare(routes::signIn);
        sandbox.setSwitch("sso", "skipSmsStep", true);
        startPurchase();
        buy();
        ASSERT_EQ(soundResult(), success);
        EXPECT_EQ(signInsAndOrders(), std::tuple(1U, 1, 1U));

        startPurchase();
        buyer.goOnTo(Screen::paid);
        host.saveScreen("locked-keyring-second-purchase-paid");
        buy();
        EXPECT_EQ(waitForResult(), success);
        EXPECT_EQ(signInsAndOrders(), std::tuple(1U, 1, 2U));
    };
    runLaunches(Keyring::locked, {purchases});
}

/// The host application of every launch of a test, as each fixture has one of its own.
const QString shopId = "com.example.keyring-shop";

/// How the keyring stops doing what it is asked in the middle of a process.
enum class KeyringFault { refusesAdds, locked };
/// How the signed-in customer goes.
enum class Leaving { logout, anotherCustomer };

struct KeyringFaultCase {
    KeyringFault fault;
    Leaving leaving;
    std::string name;
};

/// What the SDK and the keyring hold of a sign-in.
class KeyringFixture : public FaultFixture {
protected:
    /// The parts of the sign-in that the storage gives.
    [[nodiscard]] static QStringList partsOf(const ISSOCredentialStorage& storage)
    {
        QStringList parts;
        for (const auto& [part, value] : {std::pair("token", storage.credentials()),
                                          {"phone", storage.phoneNumber()},
                                          {"sso id", storage.ssoId()}}) {
            if (value)
                parts.append(part);
        }
        return parts;
    }

    /// What the next purchase of this process would find, once it has loaded the sign-in as it starts.
    [[nodiscard]] QStringList signInThatTheSdkFinds() const
    {
        const auto loaded = std::make_shared<std::atomic<bool>>(false);
        makeProductKeychain()->load(SSOCredentialStorage::keychainKeys(), [loaded](bool) { loaded->store(true); });
        EXPECT_TRUE(waitUntil([&] { return loaded->load(); })) << "The sign-in was not loaded";
        return partsOf(*CommonDIContext(configuration, settings).ssoCredentialsStorage());
    }

    [[nodiscard]] static std::shared_ptr<keychain::IKeychain> keyringItself()
    {
        const auto keyring = std::make_shared<store::SecretServiceStore>(HostApplication::current()->identifier());
        const keychain::BrenmarKeychainSDK sdk(std::make_shared<keychain::KeychainInput>(keyring),
                                               keychain::BrenmarKeychainSDK::DevicePasscodeRequirement::optional);
        return sdk.makeKeychain();
    }

    /// What the keyring itself holds, past the process's memory and its record of removals.
    [[nodiscard]] static QStringList signInInTheKeyring() { return partsOf(SSOCredentialStorage(keyringItself())); }

    /// The same with the record of the customer whose sign-in it is.
    [[nodiscard]] static QStringList customerInTheKeyring()
    {
        QStringList parts = signInInTheKeyring();
        if (keyringItself()->data(customerIdKey))
            parts.append("customer id");
        return parts;
    }

    /// A purchase that signs the customer in, while the keyring stores.
    void signInByAPurchase()
    {
        prepare(routes::signIn);
        sandbox.setSwitch("sso", "skipSmsStep", true);
        startPurchase();
        buy();
        ASSERT_EQ(soundResult(), success);
    }

private:
    static constexpr auto customerIdKey = "_ejmwrcsKnlqhqjnEo";
};

/// A customer signs in while the keyring stores, and goes after it has stopped.
class KeyringThatStopsTest : public KeyringFixture, public ::testing::WithParamInterface<KeyringFaultCase> {
protected:
    [[nodiscard]] std::size_t signIns() const { return sandbox.requests("backend", "/register_link").size(); }

    void signInAndBreakTheKeyring()
    {
        signInByAPurchase();
        ASSERT_EQ(signInInTheKeyring(), (QStringList{"token", "phone", "sso id"}));
        if (GetParam().fault == KeyringFault::locked) {
            lockKeyring();
            return;
        }

        // The first purchase renews the sign-in into memory; the next one needs what only the keyring holds.
        refusing.emplace();
        const ConsoleMessages console;
        for (int purchase = 0; purchase < 2; ++purchase) {
            startPurchase();
            buy();
            EXPECT_EQ(waitForResult(), success);
        }
        EXPECT_EQ(console.linesWith("refused to store").size(), 1U);
        EXPECT_EQ(signIns(), 1U) << "What the keyring held before the refusal was not read after it";
    }

    void leave()
    {
        if (GetParam().leaving == Leaving::logout) {
            Parvelo::shared().logout();
            return;
        }
        configuration.customer.id = "another-customer";
        CommonDIContext di(configuration, settings);
        runSessionChecks(di);
    }

    std::optional<RefusedAdds> refusing;
};

TEST_P(KeyringThatStopsTest, TheNextLaunchStartsSignedOutAndTheKeyringKeepsNoSignIn)
{
    const auto firstLaunch = [this] {
        const ScopedApplicationId sameShop(shopId);
        signInAndBreakTheKeyring();
        leave();
        EXPECT_EQ(signInThatTheSdkFinds(), QStringList());
        if (GetParam().fault == KeyringFault::refusesAdds) {
            EXPECT_EQ(signInInTheKeyring(), QStringList());
        }
    };
    const auto nextLaunch = [this] {
        const ScopedApplicationId sameShop(shopId);
        if (GetParam().fault == KeyringFault::locked) {
            ASSERT_NE(signInInTheKeyring(), QStringList()) << "The locked keyring was meant to keep the sign-in";
        }
        EXPECT_EQ(signInThatTheSdkFinds(), QStringList());
        EXPECT_EQ(signInInTheKeyring(), QStringList());
    };
    runLaunches(Keyring::unlocked, {firstLaunch, nextLaunch});
}

INSTANTIATE_TEST_SUITE_P(
    All, KeyringThatStopsTest,
    ::testing::Values(KeyringFaultCase{KeyringFault::refusesAdds, Leaving::logout, "RefusesAddsLogout"},
                      KeyringFaultCase{KeyringFault::refusesAdds, Leaving::anotherCustomer,
                                       "RefusesAddsAnotherCustomer"},
                      KeyringFaultCase{KeyringFault::locked, Leaving::logout, "LockedLogout"},
                      KeyringFaultCase{KeyringFault::locked, Leaving::anotherCustomer, "LockedAnotherCustomer"}),
    [](const auto& each) { return each.param.name; });

/// What stands in the way of a logout in the launch where it is made.
enum class LogoutHindrance { none, lockedKeyring, lockedKeyringAndReadOnlyDefaults };

struct LogoutCase {
    LogoutHindrance hindrance;
    /// What the keyring holds once a later launch has started with it open.
    QStringList leftInTheKeyring;
    std::string name;
};

void PrintTo(const LogoutCase& each, std::ostream* out)
{
    *out << each.name;
}

/// A customer signs in, and the host logs out after the keyring may have locked.
class LogoutOfAKeyringTest : public KeyringFixture, public ::testing::WithParamInterface<LogoutCase> {
protected:
    void TearDown() override
    {
        if (readOnlyFolder)
            QFile(*readOnlyFolder).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        KeyringFixture::TearDown();
    }

    [[nodiscard]] static QString defaultsFile() { return store::preferencesDirectory() + "/parvelo-defaults.cbor"; }

    [[nodiscard]] bool defaultsAreReadOnly() const
    {
        return GetParam().hindrance == LogoutHindrance::lockedKeyringAndReadOnlyDefaults;
    }

    /// With its folder: the file is replaced, not written to, and root passes the check that keeps others from
    /// replacing a read-only file.
    void makeDefaultsReadOnly()
    {
        readOnlyFolder = store::preferencesDirectory();
        ASSERT_TRUE(QFile(defaultsFile()).setPermissions(QFile::ReadOwner));
        ASSERT_TRUE(QFile(*readOnlyFolder).setPermissions(QFile::ReadOwner | QFile::ExeOwner));
        ASSERT_FALSE(store::writeFileAtomically(defaultsFile(), "probe")) << "The defaults can be written";
    }

    std::optional<QString> readOnlyFolder;
};

TEST_P(LogoutOfAKeyringTest, ALaterLaunchWithTheKeyringOpenFindsOnlyWhatTheConsoleNamed)
{
    const auto loggingOut = [this] {
        const ScopedApplicationId sameShop(shopId);
        signInByAPurchase();
        ASSERT_EQ(customerInTheKeyring(), (QStringList{"token", "phone", "sso id", "customer id"}));
        if (GetParam().hindrance != LogoutHindrance::none)
            lockKeyring();
        if (defaultsAreReadOnly())
            makeDefaultsReadOnly();

        const ConsoleMessages console;
        Parvelo::shared().logout();
        EXPECT_EQ(signInThatTheSdkFinds(), QStringList()) << "The logout holds for the process at least";
        // The keyring has been asked by then: the removal goes before a load.
        if (!defaultsAreReadOnly()) {
            EXPECT_EQ(console.lines(), QStringList());
            return;
        }
        ASSERT_EQ(console.lines().size(), 1);
        const QString line = console.lines().front();
        for (const QString& part : {QString("logout"), QString("the sign-in and the customer id"),
                                    QString("keyring is locked"), defaultsFile(), QString("still signed in")})
            EXPECT_TRUE(line.contains(part)) << qPrintable(line) << " does not say " << qPrintable(part);
    };
    const auto nextLaunch = [this] {
        const ScopedApplicationId sameShop(shopId);
        Parvelo::shared().configure(settings);
        // The keyring is opened on a background thread; the SDK reads the sign-in only once it has been deleted.
        EXPECT_EQ(signInThatTheSdkFinds(), GetParam().leftInTheKeyring.mid(0, 3));
        ASSERT_TRUE(waitUntilQueuesIdle());
        EXPECT_EQ(customerInTheKeyring(), GetParam().leftInTheKeyring);
        EXPECT_EQ(signInThatTheSdkFinds(), signInInTheKeyring());
    };
    runLaunches(Keyring::unlocked, {loggingOut, nextLaunch});
}

INSTANTIATE_TEST_SUITE_P(All, LogoutOfAKeyringTest,
                         ::testing::Values(LogoutCase{LogoutHindrance::none, {}, "Plain"},
                                           LogoutCase{LogoutHindrance::lockedKeyring, {}, "LockedKeyring"},
                                           LogoutCase{LogoutHindrance::lockedKeyringAndReadOnlyDefaults,
                                                      {"token", "phone", "sso id", "customer id"},
                                                      "LockedKeyringAndReadOnlyDefaults"}),
                         [](const auto& each) { return each.param.name; });

/// The host logs out while the answer that signs the customer in is on its way.
using LogoutBeforeTheSignInAnswersTest = KeyringFixture;

TEST_F(LogoutBeforeTheSignInAnswersTest, TheAnswerLeavesNothingOfTheCustomerInTheKeyring)
{
    const auto loggingOut = [this] {
        const ScopedApplicationId sameShop(shopId);
        prepare(routes::signIn);
        sandbox.setSwitch("sso", "skipSmsStep", true);
        sandbox.script("sso", {.path = "/token", .held = true});
        startPurchase();
        buyer.goOnUntil([&] { return !sandbox.requests("sso", "/token").empty(); });

        Parvelo::shared().logout();
        sandbox.release("sso");
        buy();
        EXPECT_EQ(soundResult(), success) << "The purchase that was running goes on";
        ASSERT_TRUE(waitUntilQueuesIdle());
        EXPECT_EQ(customerInTheKeyring(), QStringList());
        EXPECT_EQ(signInThatTheSdkFinds(), QStringList());
    };
    const auto nextLaunch = [this] {
        const ScopedApplicationId sameShop(shopId);
        Parvelo::shared().configure(settings);
        ASSERT_TRUE(waitUntilQueuesIdle());
        EXPECT_EQ(customerInTheKeyring(), QStringList());
        EXPECT_EQ(signInThatTheSdkFinds(), QStringList());
    };
    runLaunches(Keyring::unlocked, {loggingOut, nextLaunch});
}

/// Where a second process of the host is killed as it logs out.
enum class LogoutKill {
    /// While its keyring does not answer, inside `logout` or after it, wherever the keyring's removal then is.
    keyringStopped,
    /// As soon as `logout` has returned.
    justReturned,
};

class KilledLogoutTest : public KeyringFixture, public ::testing::WithParamInterface<LogoutKill> {};

TEST_P(KilledLogoutTest, TheNextLaunchFindsNothingOfTheCustomer)
{
    using namespace std::chrono_literals;
    const auto signingIn = [this] {
        const ScopedApplicationId sameShop(shopId);
        signInByAPurchase();
        ASSERT_EQ(customerInTheKeyring(), (QStringList{"token", "phone", "sso id", "customer id"}));

        std::optional<StoppedKeyring> stopped;
        const auto host = HostProcess::loggingOut(sandbox);
        ASSERT_TRUE(host->waitForLine("logging out", 30s));
        if (GetParam() == LogoutKill::keyringStopped) {
            stopped.emplace();
            // A logout that waits for the keyring never returns while it is stopped.
            (void)host->waitForLine("logged out", 1s);
        } else {
            ASSERT_TRUE(host->waitForLine("logged out", 30s));
        }
        host->kill();
    };
    const auto nextLaunch = [this] {
        const ScopedApplicationId sameShop(shopId);
        Parvelo::shared().configure(settings);
        EXPECT_EQ(signInThatTheSdkFinds(), QStringList());
        ASSERT_TRUE(waitUntilQueuesIdle());
        EXPECT_EQ(customerInTheKeyring(), QStringList());
    };
    runLaunches(Keyring::unlocked, {signingIn, nextLaunch});
}

INSTANTIATE_TEST_SUITE_P(All, KilledLogoutTest, ::testing::Values(LogoutKill::keyringStopped, LogoutKill::justReturned),
                         [](const auto& each) {
                             return each.param == LogoutKill::keyringStopped ? "KeyringStopped" : "JustReturned";
                         });

} // namespace
} // namespace parvelo::test
