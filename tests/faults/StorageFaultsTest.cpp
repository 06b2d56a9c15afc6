#include "kits/reliability/storage/LoggerDirectory.h"
#include "platform/store/Directories.h"
#include "platform/store/secrets/SecretServiceStore.h"
#include "tests/faults/FaultFixture.h"
#include "tests/support/KeyringSession.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <array>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace parvelo::test {
namespace {

using enum ParveloPaymentCoordinatorResult;

/// Root writes to read-only files unless it gives that power up. Threads inherit the loss, so it comes before `main`.
[[gnu::constructor]] void obeyFilePermissions()
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> powers{};
    if (syscall(SYS_capget, &header, powers.data()) != 0)
        return;
    powers[CAP_TO_INDEX(CAP_DAC_OVERRIDE)].effective &= ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
    syscall(SYS_capset, &header, powers.data());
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
    ASSERT_TRUE(folder.setPermissions(QFile::ReadOwner | QFile::ExeOwner));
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

} // namespace
} // namespace parvelo::test
