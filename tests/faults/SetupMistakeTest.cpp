#include "tests/faults/FaultFixture.h"
#include "tests/support/ConsoleMessages.h"

#include <QUrl>
#include <gmock/gmock.h>

namespace parvelo::test {
namespace {

using enum ParveloPaymentCoordinatorResult;

/// Leaves the process without the sandbox's root, as an application started without `SSL_CERT_FILE` is.
class ForgottenRoot {
public:
    ForgottenRoot()
        : m_file(qgetenv("SSL_CERT_FILE"))
    {
        qunsetenv("SSL_CERT_FILE");
    }
    ~ForgottenRoot() { qputenv("SSL_CERT_FILE", m_file); }
    ForgottenRoot(const ForgottenRoot&) = delete;
    ForgottenRoot& operator=(const ForgottenRoot&) = delete;

private:
    QByteArray m_file;
};

class SetupMistakeTest : public FaultFixture {
protected:
    /// A new customer tries as long as the purchase lets them, and then gives up; each error screen has its line,
    /// which says that a certificate was refused: by the pins, once their list has come, else for want of a root.
    void tryAndGiveUp()
    {
        startPurchase();
        buyer.goOnUntil([this] { return buyer.errorCount() > 0 || screenOf(host) == Screen::shop; });
        buyer.leave();

        EXPECT_EQ(soundResult(), failure);
        ASSERT_GT(buyer.errorCount(), 0);
        const QStringList shown = console.linesWith("error screen");
        EXPECT_EQ(shown.size(), buyer.errorScreenCount()) << console.lines().join('\n').toStdString();
        for (const QString& line : shown) {
            EXPECT_THAT(line.toStdString(),
                        ::testing::MatchesRegex("ParveloSDK: the customer is shown an error screen, error code "
                                                "[A-Z0-9-]+: .* - NSURLErrorDomain\\(-(1203|999)\\): The server's "
                                                "certificate (leads to no trusted root|was refused)\\."));
        }
        EXPECT_EQ(console.linesWith("ended with failure").size(), 1U) << console.lines().join('\n').toStdString();
    }

    const ConsoleMessages console;
};

TEST_F(SetupMistakeTest, ForgottenRootOnTheFirstRunEndsInFailureThatIsExplained)
{
    prepare(routes::signIn);
    const ForgottenRoot forgotten;
    tryAndGiveUp();
}

TEST_F(SetupMistakeTest, ForgottenRootAfterARunWithItEndsInFailureThatIsExplained)
{
    prepare(routes::signIn);
    prepareFlow();
    const ForgottenRoot forgotten;
    tryAndGiveUp();
}

TEST_F(SetupMistakeTest, BackendAddressWithAPathIsRefusedBeforeAnyScreen)
{
    settings.backend.baseUrl = QUrl(sandbox.url("backend", "/api"));
    prepare(routes::signIn);
    startPurchase();

    EXPECT_EQ(waitForResult(), failure);
    EXPECT_EQ(screenOf(host), Screen::shop);
    EXPECT_EQ(console.linesWith("backend.baseUrl").size(), 1U) << console.lines().join('\n').toStdString();
    EXPECT_TRUE(sandbox.requests("backend").empty());
}

} // namespace
} // namespace parvelo::test
