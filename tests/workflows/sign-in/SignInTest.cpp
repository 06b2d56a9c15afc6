/*
 * Plays a customer signing in: it drives the screens with keys, clicks and swipes, and checks what
 * they show, what reaches the sandbox servers, and the one result the coordinator ends with. A
 * test first sets the customer's number, switches and scripted answers, then calls `open()`, which
 * starts the coordinator and keeps its results. An answer may also be scripted later, as long as
 * it is in place before the click that causes the request. Screens and answers arrive
 * asynchronously, so tests wait for a screen or text before acting on it. Two parameterised suites
 * run the same fixture over tables of failures.
 */
#include "ParveloSDK/Theme/L10n.h"
#include "ParveloSDK/Workflows/Auth/AuthCoordinator.h"
#include "ParveloSDK/Workflows/Auth/Phone/AuthPhoneViewController.h"
#include "ParveloSDK/Workflows/Auth/SMSCode/AuthSMSCodeViewController.h"
#include "ParveloSDK/Workflows/Scoring/ScoringViewController.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/text/Pasteboard.h"
#include "platform/web/WebView.h"
#include "tests/support/RecordingUrlOpener.h"
#include "tests/support/TestCards.h"
#include "tests/workflows/sign-in/ScreenFixture.h"

#include <QWidget>
#include <string_view>

namespace parvelo {

namespace {

using testing::HasSubstr;
namespace phones = test::phones;

// Goes under `autofill` in a scripted order answer. It is used together with `pendingScoring`, so
// that the order has both personal data and a scoring that has not ended.
const QJsonObject knownContact{
    {"contact", QJsonObject{{"birth_date", "1990-05-10"},
                            {"fio", QJsonObject{{"first_name", "Анна"}, {"last_name", "Смирнова"}}}}}};
// With this in the answer to `/create`, the tests expect the flow to ask `/resume` for the outcome
// instead of waiting for the customer in the form.
const QJsonObject pendingScoring{{"status", "pending"}};

// Adds to the screen fixture the ways into the sign-in and the waits for its screens. `open()`
// replaces `results`, so each test calls it once and then stays with that coordinator, even over
// several attempts.
class SignInTest : public ScreenFixture {
protected:
    // Without an order the customer starts afresh. With one, the phone screen shows that order's
    // number, and the result depends on whether the customer keeps the number or changes it.
    void open(std::optional<OrderStatus> existingOrder = std::nullopt)
    {
        prepareFlow();
        results = start(std::make_shared<AuthCoordinator>(std::move(existingOrder), BRMAAuth::no, di()));
    }

    /// Continues with a number whose sign-in page redirects at once.
    void passSmsStep(const QString& phone)
    {
        // The switch has to be on before Continue is clicked, because that click leads to the
        // request for the sign-in page.
        sandbox.setSwitch("sso", "skipSmsStep", true);
        // The phone screen starts with this number filled in, so Continue can be clicked without
        // typing.
        configuration.customer.phone = phone;
        open();
        click(L10n::commonContinue());
    }

    void answerSmsPage(int status, const test::HeaderList& headers, const QByteArray& body = {})
    {
        sandbox.script("sso", {.method = "GET", .status = status, .headers = headers, .body = body});
    }

    /// Makes the new order one whose scoring is under way.
    void answerCreateWithPendingScoring()
    {
        // The stage is still `filling`, so only the extra members tell this order from one whose
        // form is yet to be filled in.
        const auto body = orderAnswer("filling", {{"autofill", knownContact}, {"scoring", pendingScoring}});
        sandbox.script("backend", {.path = "/create", .status = 200, .body = body});
    }

    // Looks up the top screen again at each try, since it changes while the wait runs. Another
    // screen on top makes the cast null and the wait goes on; false means that the wanted one
    // never came.
    template <class Screen>
    [[nodiscard]] bool waitForScreen()
    {
        return waitFor([this] { return dynamic_cast<Screen*>(host.topViewController().get()) != nullptr; });
    }

    // Counts the screens in the navigation stack, the phone screen included: 1 is the phone screen
    // alone, 2 is one screen above it. The top screen must be inside a navigation controller when
    // this is called.
    [[nodiscard]] std::size_t stackDepth() const
    {
        return host.topViewController()->navigationController()->viewControllers().size();
    }

    // Checks that the customer is back at the start with the sign-in still open: no screen is left
    // over in the stack, and the coordinator has given no result yet.
    void expectPhoneScreenAlone()
    {
        EXPECT_TRUE(waitForScreen<AuthPhoneViewController>());
        EXPECT_EQ(stackDepth(), 1U);
        EXPECT_TRUE(results->empty());
    }

    // Searches all descendants of the top screen's view, as the page may be nested in other
    // widgets. Gives null when there is none, so tests wait for the code field before they use the
    // result.
    [[nodiscard]] web::WebView* webView() const
    {
        for (QWidget* child : host.topViewController()->view()->findChildren<QWidget*>()) {
            if (auto* page = dynamic_cast<web::WebView*>(child)) {
                return page;
            }
        }
        return nullptr;
    }

    // The order of the three waits matters. The page is looked for only once its screen is on top,
    // and the focus is checked only once the page exists and has drawn something. Without the last
    // wait, keys typed next could miss the page.
    [[nodiscard]] bool waitForCodeField()
    {
        return waitForScreen<AuthSMSCodeViewController>() && waitForInkIn([this] { return webView(); })
               && waitFor([this] { return webView()->isAncestorOf(host.widget()->focusWidget()); });
    }

    // Stays empty while the sign-in goes on, which several tests check halfway. `resultAs` expects
    // exactly one entry at the end, so a coordinator that reported twice would fail there.
    Results<AuthCoordinator> results;
};

// The whole path with no shortcut. The number is pasted with a leading 8, is shown with +7, and is
// sent as bare digits after the plus: `8 (912) 345-67-89` becomes `+79123456789`.
TEST_F(SignInTest, NewCustomerGetsFromPastedNumberThroughSmsCodeToTheForm)
{
    open();
    edit(0);
    ui::pasteboard::setString("8 (912) 345-67-89");
    host.press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(field(0)->getValue<QString>(), "+7 (912) 345-67-89");
    host.saveScreen("sign-in-phone");

    // Holding the answer keeps the first request under way while the second click lands. If it
    // were answered at once, the screen might have moved on and the double click would prove
    // nothing.
    sandbox.script("backend", {.path = "/register_link", .held = true});
    // The point is worked out once and clicked twice with `clickAt`, because `click()` would look
    // the button up again and settle the screen between the two clicks.
    const QPoint button = host.frameOf(host.findText(L10n::commonContinue())).center();
    host.clickAt(button);
    host.clickAt(button);
    ASSERT_TRUE(sandbox.waitForRequests("backend", "/register_link"));
    sandbox.release("backend");

    ASSERT_TRUE(waitForCodeField());
    host.saveScreen("sign-in-sms-code");
    host.type("1111");
    host.press(Qt::Key_Return);
    ASSERT_TRUE(waitForScreen<ScoringViewController>());

    // Read only after the form has opened, so a late second request from the double click would be
    // counted too.
    const auto links = sandbox.requests("backend", "/register_link");
    ASSERT_EQ(links.size(), 1U);
    EXPECT_EQ(links[0].json()["phone"], "+79123456789");
    const auto tokens = sandbox.requests("sso", "/token");
    ASSERT_EQ(tokens.size(), 1U);
    // The token exchange has to carry the session cookies of the sign-in page, although it is a
    // request of its own.
    EXPECT_THAT(tokens[0].header("Cookie").value_or("").toStdString(),
                testing::AllOf(HasSubstr("SSO_SESSION="), HasSubstr("SSO_SESSION_STATE=")));
    EXPECT_EQ(sandbox.refusals(), QStringList());
    EXPECT_EQ(backendCalls("/create"), 1U);
    // The phone screen and the form: the SMS screen has left the stack, so going back from the
    // form leads straight to the number.
    EXPECT_EQ(stackDepth(), 2U);
    // `Change_phone` is reported only when the sign-in started from an existing order; here there
    // is no earlier number to compare with.
    EXPECT_FALSE(analyticsEvent("Telephone_Input_Continue_Button").contains("Change_phone"));
}

// Nothing is clicked, so the field must have the focus as soon as the screen opens. It must also
// keep it after the refused Return: the last four digits complete the first six. Both Return and
// the keypad's Enter are tried.
TEST_F(SignInTest, KeyboardAloneTypesTheNumberAndContinuesWithEnterOnceItIsWhole)
{
    open();
    host.type("912345");
    host.press(Qt::Key_Return);
    settle();
    EXPECT_EQ(backendCalls("/register_link"), 0U);
    host.saveScreen("sign-in-phone-incomplete");

    host.type("6789");
    EXPECT_EQ(field(0)->getValue<QString>(), "+7 (912) 345-67-89");
    host.saveScreen("sign-in-phone-keyboard");
    host.press(Qt::Key_Enter);
    ASSERT_TRUE(waitForCodeField());
    const auto links = sandbox.requests("backend", "/register_link");
    ASSERT_EQ(links.size(), 1U);
    EXPECT_EQ(links[0].json()["phone"], "+79123456789");
}

// Six spellings, each typed and pasted, make twelve rounds in one sign-in. Each round goes as far
// as the code page and comes back with Escape, so it also shows that a repeated attempt works and
// the number is kept.
TEST_F(SignInTest, NumberTypedOrPastedAsPeopleWriteItGetsTheCodeAndEscapeGoesBackToIt)
{
    // The same number with a leading 8, with +7, with no prefix, and with different spacing. All
    // must end up as `shown` on the screen and as `+79131234567` in the request.
    const QString forms[] = {"89131234567",     "+79131234567",    "+7 913 123 45 67",
                             "+7 913 123 4567", "+7 913 12345 67", "913 123 45 67"};
    const QString shown = "+7 (913) 123-45-67";
    open();
    // Requests add up over the rounds, so each round expects exactly one more than the last. The
    // assertion stops the test at the first wrong count, before the later rounds go out of step.
    std::size_t links = 0;
    for (const QString& number : forms) {
        for (const bool isPasted : {false, true}) {
            SCOPED_TRACE((isPasted ? "pasted " : "typed ") + number.toStdString());
            edit(0);
            host.press(Qt::Key_A, Qt::ControlModifier);
            host.press(Qt::Key_Backspace);
            if (isPasted) {
                ui::pasteboard::setString(number);
                host.press(Qt::Key_V, Qt::ControlModifier);
            } else {
                host.type(number);
            }
            settle();
            EXPECT_EQ(field(0)->getValue<QString>(), shown);

            click(L10n::commonContinue());
            ASSERT_TRUE(waitForCodeField());
            const auto sent = sandbox.requests("backend", "/register_link");
            ASSERT_EQ(sent.size(), ++links);
            EXPECT_EQ(sent.back().json()["phone"], "+79131234567");

            host.press(Qt::Key_Escape);
            settle();
            expectPhoneScreenAlone();
            EXPECT_EQ(field(0)->getValue<QString>(), shown);
        }
    }
}

// The two numbers fail for different reasons: `912345` has only six of the ten digits, while
// `1234567890` has all ten but starts with 1.
TEST_F(SignInTest, WrongNumberIsNamedInRedBetweenTheFieldAndTheButton)
{
    // The words stay in sight whether the button is clicked, the field left by Tab or Return pressed in it, which
    // then goes on editing the number; none show while the number is typed.
    const struct {
        QString keys;
        QString words;
        const char* by;
    } cases[] = {
        {"912345", "Введите номер телефона полностью", "click"},
        {"1234567890", "Код оператора должен начинаться с 3, 4, 8 или 9", "click"},
        {"912345", "Введите номер телефона полностью", "return"},
        {"1234567890", "Код оператора должен начинаться с 3, 4, 8 или 9", "return"},
        {"912345", "Введите номер телефона полностью", "tab"},
        {"1234567890", "Код оператора должен начинаться с 3, 4, 8 или 9", "tab"},
    };
    open();
    for (const auto& [keys, words, by] : cases) {
        SCOPED_TRACE(keys.toStdString() + " " + by);
        // The round before may have left the field by Tab or by the button, so editing has to
        // start again before the text is replaced.
        edit(0);
        retype(keys);
        // Checked before the number is submitted, so the words found later must come from this
        // round's click, Return or Tab. Neighbouring rounds expect different words, so a message
        // left from the last one cannot pass for this one's.
        EXPECT_FALSE(host.shows(words));
        // `by` is a `const char*`; the `string_view` makes this compare the characters rather than
        // the addresses.
        if (by == std::string_view("return")) {
            host.press(Qt::Key_Return);
        } else if (by == std::string_view("tab")) {
            host.press(Qt::Key_Tab);
        } else {
            click(L10n::commonContinue());
        }
        settle();
        host.saveScreen(QString("sign-in-phone-wrong-%1-%2").arg(keys, by));
        // Null both when the words are missing and when something other than a label shows them.
        // The assertion below stops the test before the pointer is used.
        const auto* message = dynamic_cast<const ui::Label*>(host.findText(words));
        ASSERT_NE(message, nullptr);
        EXPECT_TRUE(message->isVisible());
        EXPECT_EQ(message->textColor(), ui::Color::rgb(0xF52222));
        const QRect wordsFrame = host.frameOf(message);
        // `QRect::bottom()` is the last row inside the rectangle, so these strict comparisons
        // still allow the parts to touch. A field with top 100 and height 50 ends at 149, and
        // words starting at 150 pass.
        EXPECT_GT(wordsFrame.top(), host.frameOf(field(0)->view()).bottom());
        EXPECT_LT(wordsFrame.bottom(), host.frameOf(host.findText(L10n::commonContinue())).top());
    }
    // Covers all six rounds: neither Return, Tab nor the button sent an invalid number.
    EXPECT_EQ(backendCalls("/register_link"), 0U);
}

// The field is neither clicked nor changed, so Enter must work on a prefilled number too. The
// number is that of the order, hence the unchanged outcome.
TEST_F(SignInTest, SignedInNumberGoesOnWithEnterAlone)
{
    configuration.customer.phone = "+79990000000";
    open(createOrder(phones::scored));
    host.press(Qt::Key_Return);
    EXPECT_EQ(resultAs<AuthOutcome>(results), AuthOutcome::orderHasntChanged);
}

// The button stays enabled with an incomplete number; it is the click that is refused, not the
// button that is blocked. Close on this screen ends the whole sign-in, unlike Close on the SMS
// screen.
TEST_F(SignInTest, IncompleteNumberSendsNothingAndCloseEndsTheSignIn)
{
    open();
    edit(0);
    host.type("912345");
    click(L10n::commonContinue());
    EXPECT_TRUE(host.findText(L10n::commonContinue())->isEnabled());
    click(L10n::commonClose());

    EXPECT_EQ(resultAs<AuthOutcome>(results), AuthOutcome::closedOnPhone);
    EXPECT_EQ(backendCalls("/register_link"), 0U);
}

// The second Continue with the same number opens the form again while both call counts stay at 1,
// so neither the sign-in nor the order is repeated. Closing the form hands that order back with
// the result.
TEST_F(SignInTest, ComingBackFromTheFormReusesTheOrder)
{
    passSmsStep(phones::newCustomer);
    ASSERT_TRUE(waitForScreen<ScoringViewController>());
    click("navigationBack");
    expectPhoneScreenAlone();

    click(L10n::commonContinue());
    ASSERT_TRUE(waitForScreen<ScoringViewController>());
    EXPECT_EQ(backendCalls("/register_link"), 1U);
    EXPECT_EQ(backendCalls("/create"), 1U);

    click(L10n::commonClose());
    const auto result = resultAs<ClosedOnScoring>(results);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->orderStatus.orderStatusResponse.appId, "order-1");
}

// The number of the existing order wins over the configured one: `+79990000000` is configured, yet
// the field shows `+7 (900) 000-00-03`.
TEST_F(SignInTest, SignedInNumberIsPrefilledAndKeepsItsOrder)
{
    configuration.customer.phone = "+79990000000";
    open(createOrder(phones::scored));
    EXPECT_EQ(field(0)->getValue<QString>(), "+7 (900) 000-00-03");
    click(L10n::commonContinue());

    EXPECT_EQ(resultAs<AuthOutcome>(results), AuthOutcome::orderHasntChanged);
    EXPECT_EQ(backendCalls("/create"), 1U);
    // The property is the text "false", not a JSON boolean.
    EXPECT_EQ(analyticsEvent("Telephone_Input_Continue_Button")["Change_phone"], "false");
}

// The order passed to `open()` is `order-1`. After the number is changed, the result must carry
// `order-2` together with the new number, so nothing of the old order may leak into it.
TEST_F(SignInTest, AnotherNumberSignsInAnewAndGetsItsOwnOrder)
{
    sandbox.setSwitch("sso", "skipSmsStep", true);
    open(createOrder(phones::newCustomer));
    field(0)->setValue(phones::scored);
    click(L10n::commonContinue());

    const auto result = resultAs<PaymentWithNewOrder>(results);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->orderStatus.phoneNumber, phones::scored);
    EXPECT_EQ(result->orderStatus.orderStatusResponse.appId, "order-2");
    EXPECT_EQ(analyticsEvent("Telephone_Input_Continue_Button")["Change_phone"], "true");
}

// An order that its first number only opened is the next number's to pay, and the first one's application can no
// longer be paid.
TEST_F(SignInTest, AnotherNumberTakesAnOrderThatNobodyPays)
{
    sandbox.setSwitch("sso", "skipSmsStep", true);
    open(createOrder(phones::staysInPayment));
    field(0)->setValue(phones::scored);
    click(L10n::commonContinue());

    const auto result = resultAs<PaymentWithNewOrder>(results);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->orderStatus.orderStatusResponse.appId, "order-2");
    // Looks at the backend's own record of both orders, since the coordinator's result tells only
    // of the new one.
    const QJsonObject orders = sandbox.state("backend")["orders"].toObject();
    EXPECT_EQ(orders["order-1"]["stage"], "canceled");
    EXPECT_EQ(orders["order-2"]["stage"], "payment");
}

/// What another customer has done with the order: the sandbox's action, and what the next customer is told of it.
struct OthersPayment {
    // Also serves as the test's name and as part of the screenshot's, so it may hold only letters,
    // digits and underscores and must differ from row to row.
    std::string action;
    // A function rather than a string, so that the text is looked up when the test runs and not
    // when the suite is registered.
    QString (*title)();
    QString (*text)();
    const char* refusal;
};

class OthersPaymentTest : public SignInTest, public ::testing::WithParamInterface<OthersPayment> {};

INSTANTIATE_TEST_SUITE_P(
    Payments, OthersPaymentTest,
    ::testing::Values(OthersPayment{"open_first_payment", &L10n::errorOtherCustomerTitle, &L10n::errorOtherCustomerText,
                                    "another customer's payment of this order is open"},
                      OthersPayment{"pay_first_part", &L10n::errorPaidByOtherCustomerTitle,
                                    &L10n::errorPaidByOtherCustomerText, "another customer has paid this order"}),
    [](const auto& each) { return each.param.action; });

// While the first number's order is paid, or a payment of it is open at the acquirer, the backend keeps it for that
// customer, and the next one is told which.
TEST_P(OthersPaymentTest, AnotherNumberIsToldWhetherAnotherCustomerHasPaidTheOrderOrPaysIt)
{
    // The other customer's payment is made through the sandbox before the sign-in opens, so the
    // backend already holds the order when the second number asks for its own.
    sandbox.setSwitch("sso", "skipSmsStep", true);
    const OrderStatus order = createOrder(phones::staysInPayment);
    QJsonObject arguments{{"app_id", order.orderStatusResponse.appId}};
    // Only the action that really pays needs a card number; opening a payment takes the order's id
    // alone.
    if (GetParam().action == "pay_first_part")
        arguments["number"] = test::cards::approved;
    sandbox.call("backend", QString::fromStdString(GetParam().action), arguments);
    open(order);
    field(0)->setValue(phones::scored);
    click(L10n::commonContinue());

    ASSERT_TRUE(waitForText(GetParam().title()));
    EXPECT_TRUE(host.shows(GetParam().text()));
    // Another try would meet the same refusal, so the sheet must offer only the way back to the
    // partner.
    EXPECT_FALSE(host.findText(L10n::errorTryAgain()));
    host.saveScreen("sign-in-others-payment-" + QString::fromStdString(GetParam().action));
    click(L10n::returnToPartner());
    EXPECT_EQ(resultAs<AuthOutcome>(results), AuthOutcome::heldByAnotherCustomer);
    // Comparing the whole list also shows that the order was asked for once and that the backend
    // refused nothing else.
    EXPECT_EQ(sandbox.refusals(), QStringList{QString("backend: POST /api/bnpl/sdk/v1/create: ") + GetParam().refusal});
}

// The stored sign-in skips the SMS step, so both attempts fail or end on the phone screen itself.
TEST_F(SignInTest, FailedCreateOnThePhoneScreenCanBeRepeatedAndACancelledOrderEndsTheSignIn)
{
    signIn(phones::scored);
    open();
    // The two scripts are used up in the order given: the first Continue gets the 500, the second
    // the cancelled order.
    sandbox.script("backend", {.path = "/create", .status = 500, .body = "{}"});
    sandbox.script("backend", {.path = "/create", .status = 200, .body = orderAnswer("canceled")});
    click(L10n::commonContinue());
    ASSERT_TRUE(waitForText("OSE"));
    click(L10n::errorTryAgain());
    expectPhoneScreenAlone();

    click(L10n::commonContinue());
    ASSERT_TRUE(waitForText(L10n::errorCancelTitle()));
    // Swiping the sheet away must give the same outcome as the state it reports, not that of a
    // customer who just closed the screen.
    swipeAway();
    EXPECT_EQ(resultAs<AuthOutcome>(results), AuthOutcome::orderCanceled);
}

// The callback brings an error instead of a code, so there is nothing to exchange and `/token`
// must not be called.
TEST_F(SignInTest, SsoErrorShowsThreeLinesAndReturnsToThePhoneScreen)
{
    sandbox.setSwitch("sso", "callbackError", "access_denied");
    passSmsStep(phones::newCustomer);
    // The lines are the general text, the SDK's own error code and the word that the sign-in host
    // sent, in that order.
    ASSERT_TRUE(waitForText(L10n::errorAuthText() + '\n' + L10n::commonErrorCode("ASCP1") + "\naccess_denied"));
    // The text can be there before the picture is drawn, so the screenshot waits for the picture
    // as well.
    ASSERT_TRUE(waitForInkIn([this] { return host.find("sheetImage"); }));
    host.saveScreen("sign-in-error");

    EXPECT_EQ(analyticsEvent("Error_Auth_Screen_Shown")["Error_Code"], "access_denied");

    click(L10n::errorAuthNewNumber());
    expectPhoneScreenAlone();
    EXPECT_TRUE(sandbox.requests("sso", "/token").empty());
    EXPECT_EQ(analyticsEvent("Change_Phone_Button")["Partner"], configuration.partner.id);
}

/// The error sheets of the sign-in, each with a text of its own.
struct SignInErrorSheet {
    // Becomes the last part of the test's name, so it has to be unique and made of letters, digits
    // or underscores.
    const char* name;
    // A plain function pointer, so the lambdas in the table can capture nothing and get the
    // sandbox as an argument.
    void (*arrange)(test::Sandbox& sandbox);
    /// Whether the customer has a sign-in stored and so no SMS step.
    bool isSignedIn;
    QString (*text)();
};

class SignInErrorSheetTest : public SignInTest, public testing::WithParamInterface<SignInErrorSheet> {};

// The other buttons on these sheets lead back to the phone screen; the close button must end the
// sign-in with `terminalError`, wherever the failure came from.
TEST_P(SignInErrorSheetTest, CloseLeavesTheSignInAtOnce)
{
    // Has to run before either branch, as both go on to send the request that is meant to fail.
    GetParam().arrange(sandbox);
    if (GetParam().isSignedIn) {
        signIn(phones::scored);
        open();
        click(L10n::commonContinue());
    } else {
        passSmsStep(phones::newCustomer);
    }
    ASSERT_TRUE(waitForText(GetParam().text()));
    click("navigationRight");
    EXPECT_EQ(resultAs<AuthOutcome>(results), AuthOutcome::terminalError);
}

// With the empty prefix, the tests are named by the suite and the row alone. The first row is
// recognised by its two-line text, the others by the label of their button for another try.
INSTANTIATE_TEST_SUITE_P(
    , SignInErrorSheetTest,
    testing::Values(
        SignInErrorSheet{"TooManyWrongCodes",
                         [](test::Sandbox& sandbox) { sandbox.setSwitch("sso", "callbackError", "limit_exceeded"); },
                         false, [] { return L10n::errorAuthLimitExceeded() + '\n' + L10n::commonErrorCode("ASCP1"); }},
        SignInErrorSheet{"OrderNotCreatedAfterTheSmsStep",
                         [](test::Sandbox& sandbox) { sandbox.script("backend", {.path = "/create", .status = 500}); },
                         false, &L10n::errorTryAgain},
        SignInErrorSheet{"OrderNotCreatedOnThePhoneScreen",
                         [](test::Sandbox& sandbox) { sandbox.script("backend", {.path = "/create", .status = 500}); },
                         true, &L10n::errorTryAgain}),
    [](const auto& info) { return std::string(info.param.name); });

// The first attempt gets as far as the exchange, which is refused with 400; the second must start
// like a new visit. The script covers one exchange, so the second one succeeds and leads to
// payment.
TEST_F(SignInTest, AfterARefusedExchangeTheNextAttemptStartsWithoutCookies)
{
    const test::RecordingUrlOpener opener;
    sandbox.script("sso", {.path = "/token", .status = 400, .body = R"({"error": "invalid_grant"})"});
    passSmsStep(phones::scored);
    ASSERT_TRUE(waitForText(L10n::commonErrorCode("SME")));
    EXPECT_EQ(backendCalls("/create"), 0U);
    click(L10n::errorCallSupport());
    EXPECT_EQ(opener.opened, QList{QUrl(sandbox.url("configuration", "/placeholder.html?support"))});
    expectPhoneScreenAlone();
    const QJsonObject closed = analyticsEvent("SDK_Closed");
    EXPECT_EQ(closed["Screen"], "error_auth_screen");
    EXPECT_EQ(closed["Call_Support"], "true");

    click(L10n::commonContinue());
    EXPECT_TRUE(resultAs<PaymentWithNewOrder>(results));
    // Goes through the requests of both attempts. Only GETs must come without cookies, as the
    // exchange itself needs those of its session.
    for (const auto& request : sandbox.requests("sso")) {
        EXPECT_TRUE(request.method != "GET" || !request.header("Cookie")) << request.path.toStdString();
    }
}

// The callback has a code but no `session_state`, and no error either, so it can be taken neither
// as a success nor as a refusal by the host.
TEST_F(SignInTest, CallbackWithoutCodeOrErrorIsAnAuthErrorWhoseSupportLinkOpensNoFile)
{
    test::RecordingUrlOpener opener;
    // With `file` among the opener's schemes, an attempt to open the link would show up in
    // `opened`. The empty list then means that the link was turned down before it got that far.
    opener.schemes << "file";
    sandbox.setSwitch("configuration", "overrides", QJsonObject{{"supportChat", "file:///etc/passwd"}});
    answerSmsPage(302, {{"Location", "bnplsdk://auth/callback?code=alone"}});
    passSmsStep(phones::newCustomer);
    ASSERT_TRUE(waitForText(L10n::errorAuthTitle()));

    click(L10n::errorCallSupport());
    EXPECT_TRUE(host.shows(L10n::errorAuthTitle()));
    EXPECT_TRUE(opener.opened.isEmpty());
}

// The held answer to `/token` keeps the first callback's exchange under way while a second
// callback arrives. The late error must neither show an error sheet nor replace the outcome, which
// comes from the refused exchange.
TEST_F(SignInTest, OnlyThePagesFirstCallbackCounts)
{
    sandbox.script("sso", {.path = "/token", .status = 400, .body = R"({"error": "invalid_grant"})", .held = true});
    configuration.customer.phone = phones::scored;
    open();
    click(L10n::commonContinue());
    ASSERT_TRUE(waitForCodeField());

    const web::NavigationAction callback{QUrl("bnplsdk://auth/callback?code=c&session_state=s")};
    // Only the callback's own address is taken over by the app: the same scheme and query with
    // another path is left to the page. The late callback is cancelled too, though it has no
    // effect.
    EXPECT_EQ(webView()->decidePolicy({QUrl("bnplsdk://auth/other?code=c&session_state=s")}),
              web::NavigationPolicy::allow);
    EXPECT_EQ(webView()->decidePolicy(callback), web::NavigationPolicy::cancel);
    EXPECT_EQ(webView()->decidePolicy({QUrl("bnplsdk://auth/callback?error=late")}), web::NavigationPolicy::cancel);
    ASSERT_TRUE(sandbox.waitForRequests("sso", "/token"));
    host.saveScreen("sign-in-exchanging");
    EXPECT_FALSE(host.shows(L10n::errorAuthTitle()));

    sandbox.release("sso");
    EXPECT_TRUE(waitForText(L10n::commonErrorCode("SME")));
}

// The same kind of failure is judged by its moment: before any page has shown it is an error,
// afterwards the customer can simply stay on the page.
TEST_F(SignInTest, LinkThatLeadsToNoPageIsAnErrorButALinkOnThePageMayLeadNowhere)
{
    answerSmsPage(302, {{"Location", "bnplsdk://elsewhere"}});
    configuration.customer.phone = phones::scored;
    open();
    click(L10n::commonContinue());
    ASSERT_TRUE(waitForText(L10n::errorTitle()));
    click(L10n::errorTryAgain());
    expectPhoneScreenAlone();

    click(L10n::commonContinue());
    ASSERT_TRUE(waitForCodeField());
    // Calls the page's handler directly, as if a load had stopped after the code page was already
    // there.
    webView()->onStopped();
    settle();
    EXPECT_FALSE(host.shows(L10n::errorTitle()));
}

// Only the sign-in host's key is replaced, so the flow still gets as far as that host.
TEST_F(SignInTest, SignInHostWithTheWrongKeyGetsNoRequest)
{
    sandbox.setSwitch("pins", "keys", QJsonObject{{"sso", "otherKey"}});
    passSmsStep(phones::newCustomer);
    ASSERT_TRUE(waitForText(L10n::errorTitle()));
    // Counting bytes is stricter than counting requests: it would also catch one that was sent
    // only in part.
    EXPECT_EQ(sandbox.traffic("sso").receivedBytes, 0);

    click(L10n::errorTryAgain());
    expectPhoneScreenAlone();
}

// Close on this screen is a step back, not an end: the stack returns to the phone screen and no
// result is given.
TEST_F(SignInTest, ClosingTheSmsScreenReturnsToThePhoneScreen)
{
    configuration.customer.phone = phones::newCustomer;
    open();
    click(L10n::commonContinue());
    ASSERT_TRUE(waitForScreen<AuthSMSCodeViewController>());
    click(L10n::commonClose());
    expectPhoneScreenAlone();
}

TEST_F(SignInTest, ScoringUnderWayIsPolledAndPaymentUsesTheScoredOrder)
{
    // `orderAnswer` puts in an empty `paymentInfo` only when none is given, so this part survives.
    // The scripted `/create` answer has none, which lets the size of 1 below prove that the result
    // carries the order from `/resume`.
    const QJsonArray parts{QJsonObject{{"no", 1}, {"date", "2030-01-01"}, {"amountStr", "777.00"}}};
    answerCreateWithPendingScoring();
    sandbox.script("backend",
                   {.path = "/resume", .status = 200, .body = orderAnswer("payment", {{"paymentInfo", parts}})});
    passSmsStep(phones::newCustomer);

    const auto result = resultAs<PaymentWithNewOrder>(results);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->orderStatus.orderStatusResponse.stage, BRKOrderStage::payment);
    EXPECT_EQ(result->orderStatus.orderStatusResponse.paymentInfo.size(), 1U);
    EXPECT_EQ(backendCalls("/resume"), 1U);
}

// The limit in the rejection must reach the customer: 5000 appears with its thousands set apart
// and the currency sign. Swiping the sheet away still ends the sign-in as rejected.
TEST_F(SignInTest, RejectionAfterThePollKeepsItsCodeAndSurvivesASwipe)
{
    const QJsonObject rejection{{"code", "limit_exceeded"}, {"limit", 5000}};
    answerCreateWithPendingScoring();
    sandbox.script("backend",
                   {.path = "/resume", .status = 200, .body = orderAnswer("rejected", {{"rejectionInfo", rejection}})});
    passSmsStep(phones::newCustomer);

    ASSERT_TRUE(waitForText("до 5 000 ₽"));
    swipeAway();
    EXPECT_EQ(resultAs<AuthOutcome>(results), AuthOutcome::scoringRejected);
}

// The result must wait for the customer: it stays empty while the success screen is up and comes
// only when that is closed.
TEST_F(SignInTest, OrderFoundPaidByThePollShowsTheSuccessScreenFirst)
{
    answerCreateWithPendingScoring();
    sandbox.script("backend", {.path = "/resume", .status = 200, .body = orderAnswer("paid")});
    passSmsStep(phones::newCustomer);

    ASSERT_TRUE(waitForText(L10n::orderPaidTitle()));
    EXPECT_TRUE(results->empty());
    click(L10n::commonClose());
    EXPECT_EQ(resultAs<AuthOutcome>(results), AuthOutcome::prematurelyPaid);
}

// Here the answer to `/create` itself says that the order is paid, so there must be no poll and no
// payment.
TEST_F(SignInTest, OrderCreatedPaidAfterTheSmsStepShowsTheSuccessScreenInsteadOfThePayment)
{
    sandbox.script("backend", {.path = "/create", .status = 200, .body = orderAnswer("paid")});
    passSmsStep(phones::newCustomer);

    ASSERT_TRUE(waitForText(L10n::orderPaidTitle()));
    click(L10n::commonClose());
    EXPECT_EQ(resultAs<AuthOutcome>(results), AuthOutcome::prematurelyPaid);
    EXPECT_EQ(backendCalls("/resume"), 0U);
}

// The same answer, reached from the phone screen through the stored sign-in, has to pass through
// the success screen as well.
TEST_F(SignInTest, OrderCreatedPaidForTheSignedInNumberShowsTheSuccessScreenInsteadOfEndingTheSignIn)
{
    signIn(phones::scored);
    open();
    sandbox.script("backend", {.path = "/create", .status = 200, .body = orderAnswer("paid")});
    click(L10n::commonContinue());

    ASSERT_TRUE(waitForText(L10n::orderPaidTitle()));
    EXPECT_TRUE(results->empty());
    click(L10n::commonClose());
    EXPECT_EQ(resultAs<AuthOutcome>(results), AuthOutcome::prematurelyPaid);
}

// Personal data alone starts no poll: the form opens already filled in, and the customer only has
// to confirm it.
TEST_F(SignInTest, AutofillWithoutScoringOpensTheFormWhoseApprovalLeadsToPayment)
{
    passSmsStep(phones::autofill);
    ASSERT_TRUE(waitForScreen<ScoringViewController>());
    EXPECT_EQ(backendCalls("/resume"), 0U);

    click("scoringDone");
    const auto result = resultAs<PaymentWithNewOrder>(results);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->orderStatus.orderStatusResponse.stage, BRKOrderStage::payment);
}

TEST_F(SignInTest, FlowLeftInMidSignInReleasesItsScreensAndContainer)
{
    passSmsStep(phones::newCustomer);
    ASSERT_TRUE(waitForScreen<ScoringViewController>());
    swipeAway();

    // The order of the form that was swept away waits for the customer.
    ASSERT_EQ(results->size(), 1U);
    const auto result = resultAs<ClosedOnScoring>(results);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->orderStatus.orderStatusResponse.appId, "order-1");
    // Gives the fixture's own reference as the only one left. A screen or coordinator that still
    // held the container would keep the count above 1. It is waited for, since the release may
    // come later than the result.
    EXPECT_TRUE(waitFor([this] { return di().use_count() == 1; }));
}

} // namespace

} // namespace parvelo
