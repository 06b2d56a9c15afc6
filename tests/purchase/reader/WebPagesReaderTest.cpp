#include "ParveloSDK/Theme/L10n.h"
#include "tests/purchase/reader/ReaderFixture.h"
#include "tests/support/TestCards.h"

namespace parvelo::test {
namespace {

using enum ParveloPaymentCoordinatorResult;

constexpr char codeField[] = "[text] «Код из СМС»";
constexpr char confirmButton[] = "[push button] «Подтвердить»";
constexpr char wrongCode[] = "Неверный код";
constexpr char wrongCodeWords[] = "Неверный код. Осталось попыток: 2";

/// The web pages of a purchase as a screen reader in another process finds them over the accessibility bus, and a
/// code typed into the field that such a reader finds focused.
class WebPagesReaderTest : public ReaderFixture {
protected:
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
