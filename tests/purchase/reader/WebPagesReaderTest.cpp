#include "ParveloSDK/Theme/L10n.h"
#include "tests/support/TestCards.h"
#include "tests/support/Wait.h"
#include "tests/support/flow/PurchaseFixture.h"

#include <QProcess>
#include <QRegularExpression>
#include <gmock/gmock.h>

namespace parvelo::test {
namespace {

using enum ParveloPaymentCoordinatorResult;

constexpr char codeField[] = "[text] «Код из СМС»";
constexpr char confirmButton[] = "[push button] «Подтвердить»";
constexpr char wrongCode[] = "Неверный код";
constexpr char wrongCodeWords[] = "Неверный код. Осталось попыток: 2";

/// A regular expression that matches the text as it stands.
QString literally(const QString& text)
{
    QString pattern;
    for (const QChar character : text) {
        if (QStringView(u"\\^$.|?*+()[]{}").contains(character))
            pattern += '\\';
        pattern += character;
    }
    return pattern;
}

/// The web pages of a purchase as a screen reader in another process finds them over the accessibility bus, and a
/// code typed into the field that such a reader finds focused.
class WebPagesReaderTest : public PurchaseFixture {
protected:
    /// Runs the reader's script while this process goes on answering the bus: its output, or why it failed.
    [[nodiscard]] std::pair<bool, QString> runReader()
    {
        QProcess reader;
        reader.start("/usr/bin/python3", {PARVELO_SOURCE_DIR "/scripts/reader-view.py", "parvelo-tests"});
        const bool ended = waitUntil([&] { return reader.state() == QProcess::NotRunning; });
        const bool succeeded = ended && reader.exitStatus() == QProcess::NormalExit && reader.exitCode() == 0;
        return {succeeded,
                QString::fromUtf8(succeeded ? reader.readAllStandardOutput() : reader.readAllStandardError())};
    }

    /// Reads until the reader finds every fragment: the application joins the bus, and the engine hands its tree
    /// over, a moment after the page shows.
    void expectReaderFinds(const QStringList& fragments)
    {
        QStringList patterns;
        for (const QString& fragment : fragments)
            patterns.append(literally(fragment));
        expectReaderMatches(patterns);
    }

    /// As `expectReaderFinds`, with each part a regular expression over the reader's lines.
    void expectReaderMatches(const QStringList& patterns)
    {
        QString seen;
        const bool found = waitUntil([&] {
            bool succeeded = false;
            std::tie(succeeded, seen) = runReader();
            return succeeded && std::ranges::all_of(patterns, [&](const QString& pattern) {
                       return QRegularExpression(pattern).match(seen).hasMatch();
                   });
        });
        EXPECT_TRUE(found) << "the reader does not find " << patterns.join(", ").toStdString() << " in\n"
                           << seen.toStdString();
    }

    /// Types with the keyboard once the reader finds the focus in the code field, whatever it says of the field.
    void typeCode(const QString& code)
    {
        expectReaderMatches({literally(codeField) + R"(( \(.*\))? \{focused\})"});
        host.type(code);
    }
};

TEST_F(WebPagesReaderTest, ReadsTheSmsPageFieldByFieldAndTakesTheCodeInTheFieldItFindsFocused)
{
    startPurchase();
    customer.acceptSchedule();
    customer.enterPhone(phones::newCustomer);
    customer.submitPhone();
    expectReaderFinds({codeField, confirmButton, "Введите код из СМС"});

    // The words are said as the page comes, and with the field, where the focus is.
    customer.sendWrongSmsCode();
    expectReaderMatches({literally(QString("%1 (%2").arg(codeField, wrongCode)) + R"([^)]*\) \{focused\})",
                         literally("[alert]") + R"(\n *)" + literally(QString("[label] «%1").arg(wrongCode)),
                         literally(confirmButton)});

    typeCode("1111");
    customer.confirmCode();
    EXPECT_TRUE(waitForText(L10n::customerDataTitle()));
}

class BankPageReaderTest : public WebPagesReaderTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(BankPageReaderTest, ReadsTheBanksPageFieldByFieldAndTakesTheCodeInTheFieldItFindsFocused)
{
    reachPaymentStep();
    customer.payWithNewCard(GetParam());
    expectReaderFinds({codeField, confirmButton, "Подтвердите платёж"});

    // The words are said as the page comes, and with the field, where the focus is.
    customer.sendWrongChallengeCode();
    expectReaderMatches({literally(QString("%1 (%2) {focused}").arg(codeField, wrongCodeWords)),
                         literally("[alert]") + R"(\n *)" + literally(QString("[label] «%1»").arg(wrongCodeWords)),
                         literally(confirmButton)});

    typeCode(cards::challengeCode);
    customer.confirmCode();
    customer.returnToShop(L10n::orderPaidTitle());
    EXPECT_EQ(waitForResult(), success);
}

INSTANTIATE_TEST_SUITE_P(ThreeDSecure, BankPageReaderTest, ::testing::Values(cards::challengeV1, cards::challengeV2));

} // namespace
} // namespace parvelo::test
