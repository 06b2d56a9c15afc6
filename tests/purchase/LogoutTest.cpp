#include "ParveloSDK/Services/SSO/ISSOCredentialStorage.h"
#include "ParveloSDK/Theme/L10n.h"
#include "kits/smart-fields/form/contract/ISmartFieldModule.h"
#include "kits/smart-fields/form/contract/SmartFormDataSource.h"
#include "tests/support/TestCards.h"
#include "tests/support/flow/PurchaseFixture.h"

#include <QRegularExpression>
#include <array>
#include <ostream>

namespace parvelo::test {
namespace {

using enum ParveloPaymentCoordinatorResult;

/// The first name that the sandbox's backend knows for an approved customer.
const QString knownName = "Анна";
/// The parts of the sample order, as the backend and the schedule's preview split it.
const QString backendPart = "3 122,50 ₽";

/// A customer who was signed in on this computer, and whoever comes after them.
class LogoutTest : public PurchaseFixture {
protected:
    /// Opens the schedule of the approved customer, whose sign-in an earlier purchase left, and leaves it by its
    /// logout button.
    void logOutOfTheSchedule()
    {
        sandbox.call("backend", "save_card", {{"phone", phones::scored}, {"number", cards::approved}});
        signIn(phones::scored);
        startPurchase();
        customer.waitForText(L10n::logout(knownName));
        customer.tap("scheduleLogout");
        customer.waitForText(L10n::authTitle());
    }

    /// The digits of the phone field after the country code, which the field shows as soon as it has the focus.
    [[nodiscard]] QString phoneDigits() const
    {
        const auto& form = dynamic_cast<fields::SmartFormDataSource&>(*host.topViewController());
        QString text = form.layoutModules().at(0).modules.front()->getValue<QString>().value_or(QString());
        if (text.startsWith("+7"))
            text.remove(0, 2);
        return text.remove(QRegularExpression("\\D"));
    }

    /// Whether this device still keeps a sign-in, as the next purchase would find it.
    [[nodiscard]] bool keepsASignIn() const
    {
        return CommonDIContext(configuration, settings).ssoCredentialsStorage()->credentials().has_value();
    }

    [[nodiscard]] QString changePhone()
    {
        return events("Telephone_Input_Continue_Button").back()["Change_phone"].toString();
    }

    [[nodiscard]] std::size_t backendCalls(const QString& path) const
    {
        return sandbox.requests("backend", path).size();
    }
};

TEST_F(LogoutTest, ForgetsTheSignInSoThatTheSameNumberNeedsTheSmsCodeAgain)
{
    logOutOfTheSchedule();
    host.saveScreen("logout-phone-screen");
    EXPECT_EQ(phoneDigits(), QString());
    EXPECT_FALSE(keepsASignIn());

    customer.signIn(phones::scored);
    customer.payWithSavedCard();
    customer.returnToShop(L10n::orderPaidTitle());

    EXPECT_EQ(waitForResult(), success);
    expectSettled({"paid"}, 1);
    EXPECT_EQ(backendCalls("/register_link"), 1U);
    EXPECT_EQ(changePhone(), "false");
}

TEST_F(LogoutTest, LeftPhoneScreenLeavesTheScheduleOfNobody)
{
    logOutOfTheSchedule();
    host.press(Qt::Key_Escape);
    customer.waitForText(L10n::titlePaymentSchedule());
    host.saveScreen("logout-left-schedule");
    EXPECT_FALSE(host.shows(knownName));
    EXPECT_FALSE(host.find("scheduleLogout"));

    customer.acceptSchedule();
    customer.waitForText(L10n::authTitle());
    EXPECT_EQ(phoneDigits(), QString());
    EXPECT_TRUE(sandbox.requests("backend", "/create").empty());
}

/// The ways a customer at the personal-data form can leave it without sending it.
enum class FormLeft { byClose, byEscape, backAndClose, backAndEscape };

void PrintTo(FormLeft way, std::ostream* out)
{
    constexpr std::array names{"byClose", "byEscape", "backAndClose", "backAndEscape"};
    *out << names.at(static_cast<std::size_t>(way));
}

class LeftFormTest : public LogoutTest, public ::testing::WithParamInterface<FormLeft> {
protected:
    void leaveTheForm()
    {
        finishAnimations();
        if (GetParam() == FormLeft::byClose) {
            customer.tap("navigationRight");
            return;
        }
        if (GetParam() != FormLeft::byEscape) {
            customer.tap("navigationBack");
            customer.waitForText(L10n::authTitle());
            finishAnimations();
        }
        if (GetParam() == FormLeft::backAndClose)
            customer.tap(L10n::commonClose());
        else
            host.press(Qt::Key_Escape);
    }
};

INSTANTIATE_TEST_SUITE_P(Ways, LeftFormTest,
                         ::testing::Values(FormLeft::byClose, FormLeft::byEscape, FormLeft::backAndClose,
                                           FormLeft::backAndEscape),
                         [](const auto& way) { return ::testing::PrintToString(way.param); });

TEST_P(LeftFormTest, NextCustomerSeesOnlyTheirOwnScheduleAndGoesOnWithTheOrderOfTheirSignIn)
{
    logOutOfTheSchedule();
    customer.signIn(phones::newCustomer);
    customer.waitForText(L10n::customerDataTitle());
    leaveTheForm();

    customer.waitForText(backendPart);
    host.saveScreen("logout-next-customer-schedule-" + QString::fromStdString(::testing::PrintToString(GetParam())));
    EXPECT_FALSE(host.shows(knownName));
    EXPECT_EQ(orderStages(), QStringList{"filling"});

    customer.acceptSchedule();
    customer.fillScoringForm();
    customer.payWithNewCard(cards::approved);
    customer.returnToShop(L10n::orderPaidTitle());

    EXPECT_EQ(waitForResult(), success);
    expectSettled({"paid"}, 1);
    EXPECT_EQ(changePhone(), "true");
    EXPECT_EQ(sandbox.requests("backend", "/fill").at(0).json()["id"], "order-1");
    EXPECT_EQ(backendCalls("/register_link"), 1U);
}

} // namespace
} // namespace parvelo::test
