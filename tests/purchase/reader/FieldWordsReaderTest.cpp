#include "ParveloSDK/Theme/L10n.h"
#include "tests/purchase/reader/ReaderFixture.h"
#include "tests/support/TestCards.h"

#include <QWidget>

namespace parvelo::test {
namespace {

/// A field's words, as a reader says them: the description of the field it names.
QString describedAs(const QString& words)
{
    return R"(\[text\] «[^»]+» \()" + literally(words) + R"(\))";
}

/// What is wrong with a field, said under it, reaches a reader in another process as the field's description.
class FieldWordsReaderTest : public ReaderFixture {
protected:
    /// Types into the form's last field, the e-mail, in place of what it holds.
    void retypeEmail(const QString& email)
    {
        customer.waitForText(L10n::customerDataTitle());
        // The window is no longer the active one once the SMS page has taken the code, and on a desktop without a
        // window manager nothing activates it again, as a customer's click would; an inactive window's Tab leaves
        // no field.
        host.widget()->activateWindow();
        ASSERT_TRUE(waitUntil([this] { return host.widget()->isActiveWindow(); }));
        const auto fields = host.topViewController()->view()->findChildren<QWidget*>("SmartFieldsContainer");
        QWidget* lowest = nullptr;
        for (QWidget* field : fields) {
            if (field->isVisible() && (!lowest || host.frameOf(field).top() > host.frameOf(lowest).top()))
                lowest = field;
        }
        ASSERT_NE(lowest, nullptr);
        host.click(lowest);
        finishAnimations();
        host.press(Qt::Key_A, Qt::ControlModifier);
        host.press(Qt::Key_Backspace);
        host.type(email);
    }
};

TEST_F(FieldWordsReaderTest, AWrongEmailLeftByTabIsDescribedByItsWords)
{
    startPurchase();
    customer.acceptSchedule();
    customer.signIn(phones::newCustomer);
    retypeEmail("ivan@mail");

    host.press(Qt::Key_Tab);
    finishAnimations();
    host.saveScreen("reader-email-left-by-tab");
    expectReaderMatches({describedAs("Проверьте адрес электронной почты")});
}

TEST_F(FieldWordsReaderTest, AWrongCardNumberAndExpiryAreDescribedByTheirWords)
{
    reachPaymentStep();
    customer.openCardField();
    host.type("2200000000000005");
    finishAnimations();
    expectReaderMatches({describedAs("Проверьте номер карты")});

    host.press(Qt::Key_A, Qt::ControlModifier);
    host.press(Qt::Key_Backspace);
    host.type(cards::approved);
    finishAnimations();
    host.press(Qt::Key_Tab);
    host.type("1328");
    finishAnimations();
    expectReaderMatches({describedAs("Месяц в сроке действия — от 01 до 12")});
}

} // namespace
} // namespace parvelo::test
