/*
 * Plays whole purchases as a new customer, from the schedule through sign-in, the scoring form and
 * the card to the result. The fixture's `customer` and `host` act on the screens, and the tests
 * then check what the sandbox's services recorded. The steps depend on their order: each one
 * expects the screen that the step before it leaves on top, and waitForResult comes after the
 * sheet is closed or the purchase is left. Tests that start a second purchase build on what the
 * first left behind, such as the sign-in, the saved card or the stored log entries. The log
 * helpers tell one purchase from the next by the opening message.
 */
#include "ParveloSDK/Parvelo.h"
#include "ParveloSDK/Theme/L10n.h"
#include "ParveloSDK/Workflows/Schedule/ScheduleCoordinator.h"
#include "kits/reliability/logging/BrenmarLogger.h"
#include "kits/smart-fields/form/contract/ISmartFieldModule.h"
#include "kits/smart-fields/form/contract/SmartFormDataSource.h"
#include "kits/smart-fields/formatting/name/FullName.h"
#include "platform/net/cookies/CookieStore.h"
#include "platform/ui/screens/ContainerView.h"
#include "tests/support/ConsoleMessages.h"
#include "tests/support/Sight.h"
#include "tests/support/TestCards.h"
#include "tests/support/flow/PurchaseFixture.h"

#include <QApplication>
#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <algorithm>
#include <gmock/gmock.h>

namespace parvelo::test {
namespace {

using enum ParveloPaymentCoordinatorResult;
using ::testing::IsEmpty;
using namespace std::chrono_literals;

// Marks where a flow begins in the uploaded logs. It has to equal the logged message exactly: if
// the two differ, uploadedLogsFrom counts no flow and returns an empty list.
constexpr char openingMessage[] = "SDK opened";

// Holds no state of its own: the helpers read the fixture's host and sandbox afresh at each call,
// so what they return depends on when they are called.
class NewCustomerTest : public PurchaseFixture {
protected:
    void signInAs(const QString& phone)
    {
        startPurchase();
        customer.acceptSchedule();
        customer.signIn(phone);
    }

    // A failed ASSERT in here returns from this helper only, and the calling test carries on with
    // its next line.
    void buyForTheFirstTime()
    {
        signInAs(phones::newCustomer);
        customer.fillScoringForm();
        customer.payWithNewCard(cards::challengeV2);
        customer.enterChallengeCode();
        // The challenge code is typed but not confirmed, so no money may have moved yet. The check
        // means something only between these two steps.
        EXPECT_EQ(charges(), 0);
        customer.confirmCode();
        customer.returnToShop(L10n::orderPaidTitle());
        ASSERT_EQ(waitForResult(), success);
    }

    /// The field in that row of the form on top.
    [[nodiscard]] std::shared_ptr<fields::ISmartFieldModule> formField(std::size_t row) const
    {
        // The cast is to a reference, so it throws std::bad_cast when the screen on top is not a
        // form. Call this only while the form is showing.
        const auto& form = dynamic_cast<fields::SmartFormDataSource&>(*host.topViewController());
        // Rows count from 0: row 0 holds the name that typedName reads. A row past the end throws,
        // and only the first module of a row can be reached.
        return form.layoutModules().at(row).modules.front();
    }

    // A field without a value gives an empty FullName, so a comparison fails with readable values
    // instead of an exception.
    [[nodiscard]] fields::FullName typedName() const
    {
        return formField(0)->getValue<fields::FullName>().value_or(fields::FullName{});
    }

    /// What the log service has received since the first entry of that flow, counting flows from 1.
    [[nodiscard]] QList<QJsonObject> uploadedLogsFrom(int flow) const
    {
        QList<QJsonObject> entries;
        int openings = 0;
        for (const QJsonValue& entry : sandbox.state("logs").value("entries").toArray()) {
            // The count goes up before the comparison below, so a flow's opening entry belongs to
            // its result. With the messages opened, A, opened, B and flow 2, the second opening
            // makes the count 2 and the result is opened, B.
            if (entry["message"] == openingMessage)
                ++openings;
            // Later flows pass this test too: asking for flow 1 after two purchases gives the
            // entries of both.
            if (openings >= flow)
                entries.append(entry.toObject());
        }
        return entries;
    }

    /// Lets time pass until the log service has that flow's entry with that message, and gives all the flow's entries.
    QList<QJsonObject> waitForUploadedLog(int flow, const QString& message = openingMessage)
    {
        QList<QJsonObject> entries;
        customer.waitFor("the log upload", [&] {
            // Each poll moves the test's clock on by 100 ms, so that work due by that clock can
            // happen during the wait.
            time.advance(100ms);
            // Replaced at each poll, so the list returned is the one in which the message was
            // found.
            entries = uploadedLogsFrom(flow);
            return std::ranges::any_of(entries, [&](const QJsonObject& entry) { return entry["message"] == message; });
        });
        return entries;
    }

    /// What the log and analytics services have received, and every file below the home folder.
    [[nodiscard]] QByteArray everythingKept() const
    {
        QByteArray kept = QJsonDocument(QJsonArray{sandbox.state("logs"), sandbox.state("analytics")}).toJson();
        // Hidden files are asked for by name because a plain listing leaves them out, and the walk
        // goes into every subfolder.
        for (QDirIterator files(QDir::homePath(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
             files.hasNext();) {
            // A file that cannot be opened adds nothing to the result.
            if (QFile file(files.next()); file.open(QIODevice::ReadOnly))
                kept += file.readAll();
        }
        return kept;
    }
};

TEST_F(NewCustomerTest, GetsFromTheScheduleToAPaidOrderWithOneCharge)
{
    buyForTheFirstTime();

    expectSettled({"paid"}, 1);
    // The amount is in kopecks: 312'250 stands for 3 122,50 roubles.
    EXPECT_EQ(sandbox.requests("acquiring", "/Init").at(0).json()["Amount"], 312'250);
    EXPECT_EQ(sandbox.requests("issuer", "/v2/challenge").size(), 1U);
    // The whole object is compared, so an additional key in the contact fails the test just as a
    // wrong value does.
    EXPECT_EQ(sandbox.requests("backend", "/fill").at(0).json().value("values")["contact"],
              (QJsonObject{
                  {"fio", QJsonObject{{"lastName", "Соколова"}, {"firstName", "Мария"}, {"middleName", "Андреевна"}}},
                  {"birthDate", "1991-11-07"},
                  {"email", "maria.sokolova@example.com"}}));
    EXPECT_TRUE(unexpectedEvents.empty());
    EXPECT_TRUE(reliability::BrenmarLogger::shared()->processors(reliability::Log::Env::production).empty());
}

TEST_F(NewCustomerTest, ComesBackWithoutAnSmsAndPaysWithTheCardOfTheFirstTime)
{
    buyForTheFirstTime();

    // A second order needs its own id, since starting a paid order again shows it as paid instead
    // of offering a payment.
    configuration.order.id = "order-1043";
    startPurchase();
    customer.waitForText("Мария, ваш график платежей");
    customer.acceptSchedule();
    customer.waitForPaymentStep();
    EXPECT_TRUE(host.shows("МИР *0020"));
    customer.payWithSavedCard();
    customer.returnToShop(L10n::orderPaidTitle());

    EXPECT_EQ(waitForResult(), success);
    expectSettled({"paid", "paid"}, 2);
    // These counts cover both purchases. One /register_link means that the second purchase signed
    // in without a new one, and one /FinishAuthorize beside one /Charge means that the two
    // payments went by different requests.
    EXPECT_EQ(sandbox.requests("backend", "/register_link").size(), 1U);
    EXPECT_EQ(sandbox.requests("acquiring", "/FinishAuthorize").size(), 1U);
    EXPECT_EQ(sandbox.requests("acquiring", "/Charge").size(), 1U);
}

TEST_F(NewCustomerTest, LeavesNoCardNumberOrTokenInLogsAnalyticsOrFiles)
{
    buyForTheFirstTime();
    // The next flow uploads what the first one had left in the store.
    startPurchase();
    waitForUploadedLog(2);

    const QByteArray kept = everythingKept();
    // The header holds a scheme, a space and the token. Only the part after the first space is
    // searched for, so a token stored without its scheme is found as well.
    const QString accessToken = sandbox.requests("backend", "/create").at(0).header("Authorization")->section(' ', 1);
    // Shows that the logs did arrive. Without it, the two checks below would also pass on empty
    // data.
    EXPECT_TRUE(kept.contains("Check_Payment_Result"));
    EXPECT_FALSE(kept.contains(cards::challengeV2));
    EXPECT_FALSE(kept.contains(accessToken.toUtf8()));
}

TEST_F(NewCustomerTest, LeavesNoContainerOrWidgetBehind)
{
    auto container = std::make_shared<CommonDIContext>(configuration, settings);
    // Taken before the move below, which leaves `container` empty. The test then owns no reference
    // itself, so the container can expire once the flow lets go of it.
    const std::weak_ptr watched = container;
    const auto outcomes = start(std::make_shared<ScheduleCoordinator>(std::move(container)));
    customer.acceptSchedule();
    customer.signIn(phones::newCustomer);
    customer.fillScoringForm();
    customer.payWithNewCard(cards::challengeV2);
    customer.passChallenge();
    customer.returnToShop(L10n::orderPaidTitle());

    EXPECT_THAT(*outcomes, testing::ElementsAre(ScheduleCoordinatorResult::success));
    customer.waitFor("the container's release", [&] { return watched.expired(); });
    // The host's window is a widget too, so it has to go before the list of all widgets can be
    // empty.
    host.destroy();
    EXPECT_TRUE(waitUntil([] { return QApplication::allWidgets().isEmpty(); }));
}

// The accepted form waits with its spinner until the card's screen has covered it: no frame between them shows the
// schedule below, and the form is gone once that screen is there, which has the focus.
TEST_F(NewCustomerTest, NoFrameBetweenTheFormAndTheCardScreenShowsTheSchedule)
{
    startPurchase();
    customer.waitForText(L10n::textPaymentDate());
    // Turns null if the schedule's view is deleted, where a plain pointer would dangle.
    const QPointer<QWidget> schedule = host.topViewController()->view();
    customer.acceptSchedule();
    customer.signIn(phones::newCustomer);
    customer.enterPersonalData();
    // Weak, so that the test itself does not keep the form alive and spoil the check that it is
    // gone.
    std::weak_ptr<ui::ViewController> form = host.topViewController();
    ASSERT_FALSE(isInSight(schedule)) << "the schedule lies below the form";

    host.click("scoringDone");
    EXPECT_THAT(framesShowing(schedule, isInSight, "cardField", "form-to-card"), IsEmpty());
    finishAnimations();
    runMainLoop();
    EXPECT_TRUE(form.expired()) << "the form stays below the card's screen";
    const QWidget* focus = host.widget()->focusWidget();
    const QWidget* cardScreen = host.topViewController()->view();
    // Climbs from the focused widget to the nearest container. Focus anywhere in the container
    // that holds the card's screen counts, while no focus at all ends the loop with null and fails
    // the check.
    while (focus && !dynamic_cast<const ui::ContainerView*>(focus))
        focus = focus->parentWidget();
    EXPECT_TRUE(focus && focus->isAncestorOf(cardScreen)) << "the focus is not on the card's screen";

    customer.payWithNewCard(cards::approved);
    customer.returnToShop(L10n::orderPaidTitle());
    EXPECT_EQ(waitForResult(), success);
    expectSettled({"paid"}, 1);
}

// Where the payment step cannot open by itself, as when the customer's data does not come, the form gives way to the
// schedule, whose button goes on.
TEST_F(NewCustomerTest, TheAcceptedFormGivesWayToTheScheduleThatWaitsForATap)
{
    signInAs(phones::newCustomer);
    customer.enterPersonalData();
    const std::weak_ptr<ui::ViewController> form = host.topViewController();
    // Scripted after the sign-in and before the form is sent, so the failure meets the request
    // that follows the form.
    sandbox.script("backend", {.path = "/userinfo", .status = 500});
    customer.submitScoringForm();
    customer.waitForText(L10n::textPaymentDate());
    finishAnimations();
    EXPECT_TRUE(form.expired()) << "the form stays below the schedule";

    customer.acceptSchedule();
    customer.payWithNewCard(cards::approved);
    customer.returnToShop(L10n::orderPaidTitle());
    EXPECT_EQ(waitForResult(), success);
    expectSettled({"paid"}, 1);
}

// While the accepted form waits for the customer's data, its close ends the purchase as the schedule's would there;
// nothing else of it takes input, neither a key nor its way back.
TEST_F(NewCustomerTest, TheAcceptedFormClosesThePurchaseWhileItWaitsForThePaymentStep)
{
    signInAs(phones::newCustomer);
    customer.enterPersonalData();
    // The request stays unanswered until the release further down, which keeps the form waiting
    // through all the checks between.
    sandbox.script("backend", {.path = "/userinfo", .held = true});
    customer.submitScoringForm();
    ASSERT_TRUE(sandbox.waitForRequests("backend", "/userinfo"));
    finishAnimations();
    host.saveFrame("form-kept-for-the-payment-step");
    ASSERT_TRUE(host.shows(L10n::customerDataTitle()));
    EXPECT_EQ(host.find("navigationBack"), nullptr) << "the form can be left for the phone's screen";
    host.press(Qt::Key_Escape);
    host.press(Qt::Key_Return);
    finishAnimations();
    ASSERT_TRUE(host.shows(L10n::customerDataTitle()));
    EXPECT_TRUE(results.empty());

    customer.tap("navigationRight");
    EXPECT_EQ(waitForResult(), dismissed);
    // The answer comes only after the purchase has ended. The checks below then show that it
    // starts no payment: the order stays at "payment" and the acquirer hears nothing.
    sandbox.release("backend");
    expectSettled({"payment"}, 0);
    EXPECT_TRUE(sandbox.requests("acquiring").empty());
    // One request in all means that Return, pressed on the waiting form, did not send it again.
    EXPECT_EQ(sandbox.requests("backend", "/fill").size(), 1U);
}

TEST_F(NewCustomerTest, IsRejectedByTheScoringAndNeverAskedForACard)
{
    signInAs(phones::rejected);
    customer.fillScoringForm();
    customer.returnToShop("Не получится оплатить частями");

    EXPECT_EQ(waitForResult(), failure);
    expectSettled({"rejected"}, 0);
    EXPECT_TRUE(sandbox.requests("acquiring").empty());
}

TEST_F(NewCustomerTest, LeavesTheFormAndReturnsToItFromTheScheduleWithoutAnotherSms)
{
    signInAs(phones::newCustomer);
    customer.waitForText(L10n::customerDataTitle());
    // On the form this close leads back to the schedule and does not end the purchase, so the next
    // step can accept the schedule again.
    customer.tap("navigationRight");
    customer.acceptSchedule();
    customer.fillScoringForm();
    customer.payWithNewCard(cards::approved);
    customer.returnToShop(L10n::orderPaidTitle());

    EXPECT_EQ(waitForResult(), success);
    expectSettled({"paid"}, 1);
    EXPECT_EQ(sandbox.requests("backend", "/register_link").size(), 1U);
}

TEST_F(NewCustomerTest, KeepsWhatItTypedWhenEscapeClosesTheNamesAndWhenItStepsBackOrLeavesTheForm)
{
    signInAs(phones::newCustomer);
    customer.waitForText(L10n::customerDataTitle());
    // Typed without a click first, so this relies on the form opening with the focus in the name
    // field.
    host.type("Смирнова");
    customer.waitFor("the names suggested", [this] {
        time.advance(100ms);
        return host.find("suggestList") != nullptr;
    });
    // With the suggestions open, Escape closes only them. The later Escape, with no list open,
    // leaves the form for the schedule.
    host.press(Qt::Key_Escape);
    finishAnimations();
    EXPECT_EQ(host.find("suggestList"), nullptr);
    ASSERT_TRUE(host.shows(L10n::customerDataTitle()));
    customer.tap("SmartFieldsNextButton");
    host.type("Мария");
    const fields::FullName typed{.lastName = "Смирнова", .firstName = "Мария"};
    EXPECT_EQ(typedName(), typed);

    customer.tap("navigationBack");
    customer.waitForText(L10n::authTitle());
    // The number is not entered again: the phone's screen has to have kept it for this step to
    // work.
    customer.submitPhone();
    customer.waitForText(L10n::customerDataTitle());
    EXPECT_EQ(typedName(), typed);

    host.press(Qt::Key_Escape);
    customer.acceptSchedule();
    customer.waitForText(L10n::customerDataTitle());
    EXPECT_EQ(typedName(), typed);
    host.saveScreen("scoring-form-kept");

    host.click(formField(1)->view());
    host.type("07111991");
    customer.tap("SmartFieldsNextButton");
    host.type("maria@example.com");
    host.press(Qt::Key_Tab);
    customer.submitScoringForm();
    customer.waitForPaymentStep();
    // No middle name was typed, and the exact comparison requires its key to be absent, not
    // present with an empty text.
    EXPECT_EQ(sandbox.requests("backend", "/fill").at(0).json().value("values")["contact"]["fio"],
              (QJsonObject{{"lastName", "Смирнова"}, {"firstName", "Мария"}}));
}

TEST_F(NewCustomerTest, IsShownTheRefusalAgainInPlaceOfAPaymentUntilItIsLifted)
{
    constexpr char refusal[] = "Не получится оплатить частями";
    signInAs(phones::rejected);
    customer.fillScoringForm({.firstName = "Пётр"});
    customer.returnToShop(refusal);
    EXPECT_EQ(waitForResult(), failure);

    // The same order again: the refusal, without a tap on a payment offered first.
    startPurchase();
    customer.waitForText(refusal);
    host.saveScreen("schedule-refused-again");
    EXPECT_EQ(sandbox.requests("backend", "/create").size(), 2U);
    customer.returnToShop(refusal);
    EXPECT_EQ(waitForResult(), failure);

    // Once the backend has lifted it, the payment is offered again, for that same order.
    sandbox.call("backend", "set_stage", {{"app_id", "order-1"}, {"stage", "payment"}});
    startPurchase();
    // The count includes the two earlier purchases, so 3 is the request of this one.
    ASSERT_TRUE(sandbox.waitForRequests("backend", "/create", 3));
    customer.waitFor("the schedule's button", [this] { return customer.canAcceptSchedule(); });
    customer.acceptSchedule();
    customer.payWithNewCard(cards::approved);
    customer.returnToShop(L10n::orderPaidTitle());
    EXPECT_EQ(waitForResult(), success);
    expectSettled({"paid"}, 1);
}

TEST_F(NewCustomerTest, IsToldInWordsOfThreeWrongSmsCodesAndLeavesWithOneClose)
{
    // Created before the purchase starts, so that it is there when the ending is reported.
    const ConsoleMessages console;
    startPurchase();
    customer.acceptSchedule();
    customer.enterPhone(phones::newCustomer);
    customer.submitPhone();
    for (int attempt = 1; attempt <= 3; ++attempt)
        customer.sendWrongSmsCode();
    // The cause and what to do come first, the code that the support asks for last.
    customer.waitForText(L10n::errorAuthLimitExceeded() + '\n' + L10n::commonErrorCode("ASCP1"));
    host.saveScreen("sign-in-limit-exceeded");
    // The backend's own word for the error must not reach the customer.
    EXPECT_FALSE(host.shows("limit_exceeded"));
    EXPECT_FALSE(host.shows(L10n::errorAuthText()));

    customer.tap("navigationRight");
    EXPECT_EQ(waitForResult(), failure);
    expectSettled({}, 0);
    EXPECT_THAT(console.linesWith("the purchase ended"),
                ::testing::ElementsAre("ParveloSDK: the purchase ended with failure: error, error code ASCP1"));
}

TEST_F(NewCustomerTest, AsksForANewCodeAfterThreeWrongOnesAndSignsInWithIt)
{
    startPurchase();
    customer.acceptSchedule();
    customer.enterPhone(phones::newCustomer);
    customer.submitPhone();
    for (int attempt = 1; attempt <= 3; ++attempt)
        customer.sendWrongSmsCode();
    customer.tap(L10n::errorAuthNewCode());

    // A new page for the same number, at once, as the sheet said.
    customer.enterSmsCode();
    customer.confirmCode();
    customer.fillScoringForm();
    customer.payWithNewCard(cards::approved);
    customer.returnToShop(L10n::orderPaidTitle());
    EXPECT_EQ(waitForResult(), success);
    expectSettled({"paid"}, 1);
    const auto links = sandbox.requests("backend", "/register_link");
    ASSERT_EQ(links.size(), 2U);
    // The number was entered only once, so the second request must have taken it over from the
    // first.
    EXPECT_EQ(links[1].json()["phone"], links[0].json()["phone"]);
}

TEST_F(NewCustomerTest, IsAStrangerAgainAfterTheHostsLogout)
{
    signInAs(phones::scored);
    customer.waitForPaymentStep();
    // Two closes are needed: the first leaves the payment step for the schedule, the second ends
    // the purchase.
    customer.tap("navigationRight");
    customer.tap("navigationRight");
    ASSERT_EQ(waitForResult(), dismissed);

    startPurchase();
    // The very first entry of the second flow already carries the id, which shows that the sign-in
    // outlived the first purchase. The checks after the logout rest on this contrast.
    EXPECT_EQ(waitForUploadedLog(2).first().value("ssoId"), "sso-9000000003");
    customer.tap("navigationRight");
    ASSERT_EQ(waitForResult(), dismissed);

    // A session cookie that a server had set for the customer is not sent for the next one.
    const QStringList services{"backend", "configuration", "sso"};
    std::map<QString, std::size_t> requestsBefore;
    for (const QString& service : services) {
        // Parsed against each service's own address, so that the cookie belongs to that service
        // and would go out with its requests if it were kept.
        const auto cookie = net::HttpCookie::parse("session=customer-a; Secure", QUrl(sandbox.url(service, "/")),
                                                   QDateTime::currentDateTimeUtc());
        ASSERT_TRUE(cookie);
        net::CookieStore::shared()->setCookie(*cookie);
        // Counted before the logout, as the earlier requests are not part of the check.
        requestsBefore[service] = sandbox.requests(service).size();
    }
    Parvelo::shared().logout();
    EXPECT_EQ(net::CookieStore::shared()->cookies(), std::vector<net::HttpCookie>());
    startPurchase();
    customer.acceptSchedule();
    customer.waitForText(L10n::authTitle());
    std::size_t sent = 0;
    for (const QString& service : services) {
        const auto requests = sandbox.requests(service);
        // Starts at the first request made after the count. With 5 requests before and 8 now, it
        // checks those at 5, 6 and 7 and adds 3 to `sent`.
        for (std::size_t each = requestsBefore[service]; each < requests.size(); ++each, ++sent)
            EXPECT_FALSE(requests[each].header("Cookie").value_or("").contains("customer-a"))
                << requests[each].path.toStdString();
    }
    // Without any new request the loop above would check nothing and still pass.
    EXPECT_GT(sent, 0U);
    // Waits for a message that follows the opening one, so that more of the flow than its first
    // entry is checked.
    for (const QJsonObject& entry : waitForUploadedLog(3, "Juicyscore token generation time")) {
        EXPECT_FALSE(entry.contains("ssoId")) << entry["message"].toString().toStdString();
        // Searches the whole entry as text, which also finds the id under another key or inside a
        // message.
        EXPECT_FALSE(QJsonDocument(entry).toJson().contains("sso-9000000003"));
    }
}

} // namespace
} // namespace parvelo::test
