/*
 * Runs payments from the controller down to a sandbox that plays the acquirer and the issuer, and
 * checks both what the owner is told and what the servers received. A test scripts the sandbox
 * first, starts a payment with pay, leads the issuer's page by scripts where there is one, and
 * then takes the outcomes. The clock is moved by hand, so pauses between looks at a payment's
 * state pass when a test lets them. Request logs and the count of charges run through a whole
 * test, so a test with several payments checks totals.
 */
#include "kits/acquiring/payments/controller/PaymentControllerAssembly.h"
#include "kits/acquiring/payments/process/LostPaymentAnswer.h"
#include "kits/acquiring/payments/threeds/ThreeDSPresentationError.h"
#include "tests/acquiring/api/AcquiringFixture.h"
#include "tests/acquiring/api/HeldTokenProvider.h"
#include "tests/acquiring/payments/PaymentOwner.h"
#include "tests/support/HostWindow.h"
#include "tests/support/ManualTime.h"
#include "tests/support/OutsideThreadSanitizer.h"
#include "tests/support/TestCards.h"
#include "tests/support/Wait.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QPointer>

namespace parvelo::acquiring {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

/// Leaves the decision to the system's roots, and remembers the hosts it was asked about.
class RecordingTrust final : public IWebViewAuthChallengeService {
public:
    void didReceiveWebViewChallenge(const net::AuthChallenge& challenge, net::ChallengeCompletion completion) override
    {
        hosts << challenge.host;
        completion(net::ChallengeDisposition::performDefaultHandling, std::nullopt);
    }

    // Repeats are kept, so the count of a host tells how many times it was asked about.
    QStringList hosts;
};

/// Whole payments over TLS, with the issuer's pages in a real browser.
class SandboxPaymentTest : public AcquiringFixture {
protected:
    SandboxPaymentTest()
    {
        owner->presenter = host.rootViewController();
        use({});
    }

    // Builds a new controller on sdk as it stands now. A test that changes the acquirer's
    // configuration therefore calls the base fixture's use first and this one after it, or the
    // payment would run on a controller made before the change.
    void use(const UISDKConfiguration& uiConfiguration)
    {
        controller = PaymentControllerAssembly(sdk, uiConfiguration).paymentController();
        controller->setDelegate(owner);
        controller->setUIProvider(owner);
    }

    void pay(const PaymentSourceData& source) { controller->performPayment(sampleOptions(), source); }

    // Waits for a first outcome without moving the clock, so a payment that needs a polling pause
    // to pass does not end here. The whole list is returned, so a payment that reported twice
    // fails a check for one element, and the list is left empty for the next payment of the same
    // test.
    QStringList outcomes()
    {
        EXPECT_TRUE(test::waitUntil([this] {
            test::finishAnimations();
            return !owner->outcomes.isEmpty();
        }));
        time.advance(0s);
        return std::exchange(owner->outcomes, {});
    }

    /// The same, with the polling's pauses passing meanwhile.
    QStringList outcomesOfPolling()
    {
        // Every check of the condition moves the clock by one second, so the number of seconds
        // that pass is not fixed. Tests that use this count the looks at the state and not the
        // time.
        EXPECT_TRUE(test::waitUntil([this] {
            test::finishAnimations();
            time.advance(1s);
            return !owner->outcomes.isEmpty();
        }));
        return std::exchange(owner->outcomes, {});
    }

    QStringList acquirerPaths() const
    {
        QStringList paths;
        for (const auto& request : sandbox.requests("acquiring")) {
            paths << request.path;
        }
        return paths;
    }

    // Turns the engine's asynchronous answer into a return value. The challenge's web view must
    // already be on the screen, which awaitPageWith makes sure of.
    std::optional<QString> evaluate(const QString& script)
    {
        // The outer optional tells whether the script has answered, the inner one whether the
        // answer holds a text. The callback shares ownership, so an answer that comes after the
        // wait has given up still has somewhere to go.
        const auto answer = std::make_shared<std::optional<std::optional<QString>>>();
        host.find<web::WebView>("threeDSWebView")->evaluateJavaScript(script, [answer](std::optional<QString> text) {
            answer->emplace(text);
        });
        EXPECT_TRUE(test::waitUntil([&] { return answer->has_value(); }));
        // No answer in time and an answer without a text both come out as nullopt.
        return answer->value_or(std::nullopt);
    }

    // A failed assertion leaves this helper but not the test that called it, which is why tests
    // wrap the call in ASSERT_NO_FATAL_FAILURE.
    void awaitPageWith(const QString& selector)
    {
        ASSERT_TRUE(test::waitUntil([this] {
            test::finishAnimations();
            return host.find("threeDSWebView") != nullptr;
        }));
        // Gives null until the element exists and the loading state after that, so the wait goes
        // on through "loading" and "interactive" and ends at "complete". The selector stands in
        // single quotes and must not contain one.
        const QString script = QString("document.querySelector('%1') && document.readyState").arg(selector);
        ASSERT_TRUE(test::waitUntil([&] { return evaluate(script) == "complete"; }));
    }

    // Does not wait for a result, since the scripts given to it submit the page or lead away from
    // it. The caller has to wait for what follows, such as a request or an outcome.
    void runOnPage(const QString& script)
    {
        host.find<web::WebView>("threeDSWebView")->evaluateJavaScript(script, [](const auto&) {});
    }

    void enterCode()
    {
        runOnPage(QString("document.querySelector('#code').value = '%1'; document.querySelector('#confirm').click()")
                      .arg(test::cards::challengeCode));
    }

    // Reads the first challenge request of the test, so one must have reached the issuer before
    // this is called. The five characters of "creq=" are cut off, and the rest is Base64 of a JSON
    // object.
    QJsonObject challengeRequest() const
    {
        const QByteArray body = sandbox.requests("issuer", "/v2/challenge").at(0).body;
        return QJsonDocument::fromJson(QByteArray::fromBase64(body.mid(qstrlen("creq=")))).object();
    }

    /// Leads the challenge to an issuer's page that poses as the acquirer's answer for a paid payment.
    void openForgedCallback(const QString& extraMarkup = {})
    {
        // The base element makes document.baseURI equal to the callback while the page itself
        // comes from the issuer, and the body reads like a confirmed payment. The icon given as
        // data keeps the browser from requesting one by itself.
        const QString forgery =
            QString(R"(<base href="%1"><link rel="icon" href="data:,"><pre>{"Success":true,"ErrorCode":"0",)"
                    R"("PaymentId":"1","Amount":1999,"OrderId":"order-1","Status":"CONFIRMED"}</pre>%2)")
                .arg(callback, extraMarkup);
        sandbox.script(
            "issuer",
            {.path = "/forged", .status = 200, .headers = {{"Content-Type", "text/html"}}, .body = forgery.toUtf8()});
        pay(card(test::cards::challengeV2WithoutMethod));
        ASSERT_NO_FATAL_FAILURE(awaitPageWith("#code"));
        // The path is relative, so the page stays on the issuer's host. The callback stands in the
        // query as well, so a search for it anywhere in the URL would find it too.
        runOnPage(QString("location = '/forged?to=%1'").arg(callback));
        awaitPageWith("pre");
    }

    // The address the acquirer is told to expect the issuer's result at, and the one the forged
    // page poses as.
    const QString callback = sandbox.url("acquiring", "/v2/Submit3DSAuthorizationV2");
    // Members are destroyed in reverse order, so the fixture lets go of the controller before the
    // owner, the window and the clock.
    test::ManualTime time;
    test::HostWindow host;
    std::shared_ptr<PaymentOwner> owner = std::make_shared<PaymentOwner>();
    std::shared_ptr<PaymentController> controller;
};

/// Payments whose issuer's pages open in the web engine, whose threads the thread sanitizer cannot follow.
using IssuerPageTest = test::OutsideThreadSanitizer<SandboxPaymentTest>;

TEST_F(SandboxPaymentTest, ANewCardPaysInThreeCallsThatNeverShowItsNumber)
{
    pay(card(test::cards::approved));

    EXPECT_THAT(outcomes(), ElementsAre("finished CONFIRMED"));
    EXPECT_THAT(acquirerPaths(), ElementsAre("/v2/Init", "/v2/Check3dsVersion", "/v2/FinishAuthorize"));
    EXPECT_EQ(charges(), 1);
    // The sandbox is asked for its own key, so the comparison does not depend on a value written
    // here.
    const QString terminalKey = sandbox.call("acquiring", "credential")["terminalKey"].toString();
    for (const auto& request : sandbox.requests("acquiring")) {
        EXPECT_EQ(request.method, "POST");
        EXPECT_EQ(request.json()["TerminalKey"].toString(), terminalKey);
        EXPECT_FALSE(request.body.contains(test::cards::approved));
        EXPECT_FALSE(request.json().contains("Token"));
    }
    // The acquirer's record holds the card's details in full, so the number was missing from the
    // requests because it travelled in another form and not because it was never sent.
    const QJsonValue payment = sandbox.state("acquiring")["payments"].toObject()[owner->state.paymentId];
    EXPECT_EQ(payment["cardText"].toString(), QString("PAN=%1;ExpDate=1225;CVV=123").arg(test::cards::approved));
}

TEST_F(SandboxPaymentTest, ASavedCardIsChargedAndItsRefusalsKeepTheirCodes)
{
    const std::pair<const char*, QString> cases[] = {
        {test::cards::approved, "finished CONFIRMED"},
        {test::cards::noMoney, "failed 1051"},
        {test::cards::chargeNeedsCode, "failed 104"},
        {test::cards::declined, "failed 123002"},
    };
    for (const auto& [number, outcome] : cases) {
        const QJsonValue saved =
            sandbox.call("acquiring", "save_card", {{"customer_key", customer}, {"number", number}});
        // Going through a variant gives the same text whether the id arrives as a JSON number or
        // as a string.
        pay(payment_source::ParentPayment{saved["RebillId"].toVariant().toString()});
        EXPECT_THAT(outcomes(), ElementsAre(outcome));
    }
    // Neither a version check nor FinishAuthorize may appear, for the refused charges as little as
    // for the approved one.
    EXPECT_THAT(acquirerPaths(), testing::Each(testing::AnyOf("/v2/Init", "/v2/Charge")));
    EXPECT_EQ(sandbox.requests("acquiring").front().json()["DATA"].toObject()["chargeFlag"].toString(), "true");
    // One of the four cases is approved, and the refusals must add nothing.
    EXPECT_EQ(charges(), 1);
}

/// The acquirer has read the paying request by the time it redirects, so a redirect that is not followed leaves the
/// payment to a look at its state, as a lost answer does, and the card's details go nowhere else.
TEST_F(SandboxPaymentTest, APayingRequestRedirectedWhereItMayNotGoIsLookedAtAndGoesNoFurther)
{
    // A 307 asks the client to repeat the same method and body at the new place, so following it
    // would hand the card's details to the other host. The 302 leads to the sandbox's "plain"
    // server instead.
    const std::pair<int, QString> redirects[] = {
        {307, sandbox.url("mirror", "/v2/FinishAuthorize")},
        {302, sandbox.url("plain", "/v2/FinishAuthorize")},
    };
    // The request log grows through both rounds, so each round has to exceed the count left by the
    // one before. The first must show more than 0 looks, and the second more than the first left.
    std::size_t looks = 0;
    for (const auto& [status, location] : redirects) {
        sandbox.script("acquiring",
                       {.path = "/FinishAuthorize", .status = status, .headers = {{"Location", location}}});
        pay(card(test::cards::approved));

        EXPECT_THAT(outcomesOfPolling(), ElementsAre("failed 1")) << status;
        EXPECT_GT(sandbox.requests("acquiring", "/GetState").size(), looks) << status;
        looks = sandbox.requests("acquiring", "/GetState").size();
    }
    // One per payment, so the paying request is not sent again after the redirect.
    EXPECT_EQ(sandbox.requests("acquiring", "/FinishAuthorize").size(), 2U);
    EXPECT_EQ(sandbox.traffic("mirror").connections, 0);
    EXPECT_EQ(sandbox.traffic("plain").connections, 0);
    EXPECT_EQ(charges(), 0);
}

TEST_F(SandboxPaymentTest, ASlowBankIsAskedUntilItConfirms)
{
    pay(card(test::cards::slow));
    // The clock may move once the first look has been sent. The four seconds then cover the pause
    // before the second look, which brings the confirmation, and that makes two looks in all.
    ASSERT_TRUE(sandbox.waitForRequests("acquiring", "/GetState"));
    time.advance(4s);

    EXPECT_THAT(outcomes(), ElementsAre("finished CONFIRMED"));
    EXPECT_EQ(sandbox.requests("acquiring", "/GetState").size(), 2u);
}

TEST_F(IssuerPageTest, VersionTwoRunsTheMethodAndTheChallengeUnderTheConfiguredTrust)
{
    const auto trust = std::make_shared<RecordingTrust>();
    use({.webViewAuthChallengeService = trust});
    pay(card(test::cards::challengeV2));
    ASSERT_NO_FATAL_FAILURE(awaitPageWith("#code"));
    ASSERT_TRUE(sandbox.waitForRequests("acquiring", "/Complete3DSMethodv2"));
    // One question comes from the hidden web view that runs the method and one from the web view
    // of the challenge.
    EXPECT_EQ(trust->hosts.count(sandbox.host("issuer")), 2) << "Both web views must ask";
    const QWidget* page = host.find("threeDSWebView");
    // A page can be loaded before it is painted, so the wait goes on until the area of the web
    // view shows some colour. Without it the saved picture could be blank.
    EXPECT_TRUE(test::waitUntil([&] {
        const QImage picture = host.widget()->grab(host.frameOf(page)).toImage();
        return !picture.allGray();
    }));
    host.saveScreen("acquiring-3ds-challenge");

    enterCode();
    EXPECT_THAT(outcomes(), ElementsAre("finished CONFIRMED"));
    EXPECT_EQ(charges(), 1);
    const QJsonObject data = sandbox.requests("acquiring", "/FinishAuthorize").at(0).json()["DATA"].toObject();
    EXPECT_EQ(data["threeDSCompInd"].toString(), "Y");
    EXPECT_EQ(data["cresCallbackUrl"].toString(), callback);
    EXPECT_EQ(challengeRequest()["challengeWindowSize"].toString(), "05");
    EXPECT_EQ(challengeRequest()["messageVersion"].toString(), "2.2.0");
    // The answer at the callback settles the payment, so its state is not asked for.
    EXPECT_THAT(sandbox.requests("acquiring", "/GetState"), IsEmpty());
}

bool hasDarkPixel(const QImage& image)
{
    // Lightness runs from 0 for black to 255 for white. A pixel of 95 counts as dark, and one of
    // 96 does not.
    constexpr int darkest = 96;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y).lightness() < darkest) {
                return true;
            }
        }
    }
    return false;
}

TEST_F(IssuerPageTest, TheAcquirersAnswerIsNeverShown)
{
    for (const auto& [number, name] : {std::pair(test::cards::challengeV1, "1"), {test::cards::challengeV2, "2"}}) {
        SCOPED_TRACE(name);
        pay(card(number));
        ASSERT_NO_FATAL_FAILURE(awaitPageWith("#code"));
        // Becomes null when the web view is destroyed, which lets the loop below notice that the
        // screen has gone.
        const QPointer<web::WebView> page = host.find<web::WebView>("threeDSWebView");
        enterCode();

        // The answer's text would stand at the top of the page, dark on white, as long as the screen is there; a frame
        // is grabbed every 20 ms or so, for 1.5 s from when the page has reached the answer, however long the code's
        // sending takes on a busy machine, or until the page has gone.
        int framesOfTheAnswer = 0;
        int darkFrames = 0;
        QElapsedTimer watched;
        watched.start();
        QElapsedTimer sinceTheAnswer;
        // Two limits apply: 20 s for the whole watch, and 1.5 s counted from the first frame seen
        // at the answer. The second does not run until its timer has been started.
        while (!watched.hasExpired(20'000) && !(sinceTheAnswer.isValid() && sinceTheAnswer.hasExpired(1500))) {
            QElapsedTimer frame;
            frame.start();
            (void)test::waitUntil([&] { return frame.hasExpired(20); });
            if (!page) {
                break;
            }
            // Compares the path alone, without the query. The text is the common beginning of both
            // callbacks, so it matches version one and version two.
            if (!page->url().path().contains("Submit3DSAuthorization")) {
                continue;
            }
            if (!sinceTheAnswer.isValid()) {
                sinceTheAnswer.start();
            }
            if (++framesOfTheAnswer == 5) {
                host.saveFrame(QString("acquiring-3ds-v%1-answer").arg(name));
            }
            // Moves the bottom edge up by two thirds of the height. A frame 600 high loses 400 and
            // leaves the top 200, where the answer's text would begin.
            const QRect topThird = host.frameOf(page).adjusted(0, 0, 0, -host.frameOf(page).height() * 2 / 3);
            if (hasDarkPixel(host.widget()->grab(topThird).toImage())) {
                ++darkFrames;
            }
        }
        // Without a frame taken at the answer, the check for dark frames would pass having seen
        // nothing.
        EXPECT_GT(framesOfTheAnswer, 0);
        EXPECT_EQ(darkFrames, 0) << "of " << framesOfTheAnswer;
        EXPECT_THAT(outcomes(), ElementsAre("finished CONFIRMED"));
    }
}

TEST_F(IssuerPageTest, VersionOneEndsWithWhatItsCallbackSays)
{
    pay(card(test::cards::challengeV1));
    ASSERT_NO_FATAL_FAILURE(awaitPageWith("#code"));
    enterCode();
    EXPECT_THAT(outcomes(), ElementsAre("finished CONFIRMED"));

    // Scripted after the first payment has ended, so that one got the sandbox's usual answer. The
    // second goes through the same page and the same code, and only the callback's body makes it
    // fail, with the code 101 taken from there.
    sandbox.script(
        "acquiring",
        {.path = "/Submit3DSAuthorization", .status = 200, .body = R"({"Success":false,"ErrorCode":"101"})"});
    pay(card(test::cards::challengeV1));
    ASSERT_NO_FATAL_FAILURE(awaitPageWith("#code"));
    enterCode();
    EXPECT_THAT(outcomes(), ElementsAre("failed 101"));
    EXPECT_EQ(charges(), 1);
}

TEST_F(IssuerPageTest, AChallengeWithoutAVersionCheckSpeaksTheDefaultVersion)
{
    // The answer to FinishAuthorize carries the challenge's address and ids itself, so the
    // challenge opens from this alone.
    const Json answer = Json::Object{{"Success", true},
                                     {"ErrorCode", "0"},
                                     {"PaymentId", "1"},
                                     {"Amount", 1999},
                                     {"OrderId", "order-1"},
                                     {"Status", "3DS_CHECKING"},
                                     {"ACSUrl", sandbox.url("issuer", "/v2/challenge")},
                                     {"AcsTransId", "a"},
                                     {"TdsServerTransId", "t"}};
    sandbox.script("acquiring", {.path = "/FinishAuthorize", .status = 200, .body = answer.serialize()});
    sandbox.script("issuer", {.path = "/v2/challenge", .status = 200, .body = "{}"});
    pay(payment_source::ApplePay{"dG9rZW4="});

    // The issuer's scripted body is bare text without a code field. The browser shows such text
    // inside a pre element, and that is what is waited for.
    ASSERT_NO_FATAL_FAILURE(awaitPageWith("pre"));
    EXPECT_EQ(challengeRequest()["messageVersion"].toString(), "2.1.0");
}

TEST_F(IssuerPageTest, AForgedCallbackIsIgnoredAndTheCloseButtonLeavesThePaymentWithTheBankAfterOneLook)
{
    ASSERT_NO_FATAL_FAILURE(openForgedCallback());
    // Makes sure the forgery is in place, so that the missing success below means it was ignored
    // and not that it never loaded.
    EXPECT_EQ(evaluate("document.baseURI"), callback);

    host.click("navigationRight");
    // The clock stands still here, so the one look at the state has to settle the outcome without
    // a polling pause.
    EXPECT_THAT(outcomes(), ElementsAre("failed 1"));
    EXPECT_TRUE(owner->error.value().is<ChallengeWithTheBankError>());
    EXPECT_EQ(sandbox.requests("acquiring", "/GetState").size(), 1u);
    EXPECT_EQ(charges(), 0);
}

TEST_F(IssuerPageTest, APageThatOnlySetsOutForTheCallbackIsNotTakenForItButHasTheAcquirerAsked)
{
    // A browser that receives a 204 stays on the page it has. The navigation to the callback thus
    // sets out and reaches the acquirer, but never arrives at a page.
    sandbox.script("acquiring", {.path = "/Submit3DSAuthorizationV2", .status = 204});
    ASSERT_NO_FATAL_FAILURE(openForgedCallback("<script>onload = () => location = document.baseURI</script>"));
    ASSERT_TRUE(sandbox.waitForRequests("acquiring", "/Submit3DSAuthorizationV2"));

    // The state stays in the challenge through ten looks, after which the owner gets the last
    // state together with an error, and not a failure.
    EXPECT_THAT(outcomesOfPolling(), ElementsAre("unsettled 3DS_CHECKING"));
    EXPECT_EQ(sandbox.requests("acquiring", "/GetState").size(), 10u);
    EXPECT_EQ(charges(), 0);
}

TEST_F(IssuerPageTest, ClosedWhileTheAnswerIsOnItsWayThePaymentEndsAsTheAcquirerHasIt)
{
    // The callback's answer is held back, so the web view is still waiting for it when the screen
    // is closed. The acquirer has received the result by then, and a single look finds the payment
    // confirmed.
    sandbox.script("acquiring", {.path = "/Submit3DSAuthorizationV2", .held = true});
    pay(card(test::cards::challengeV2WithoutMethod));
    ASSERT_NO_FATAL_FAILURE(awaitPageWith("#code"));
    enterCode();
    ASSERT_TRUE(sandbox.waitForRequests("acquiring", "/Submit3DSAuthorizationV2"));
    host.click("navigationRight");

    EXPECT_THAT(outcomesOfPolling(), ElementsAre("finished CONFIRMED"));
    EXPECT_EQ(sandbox.requests("acquiring", "/GetState").size(), 1u);
    EXPECT_EQ(charges(), 1);
    // Comes after the checks, so the held answer cannot be what ended the payment.
    sandbox.release("acquiring");
}

TEST_F(IssuerPageTest, AnIssuersPageThatDoesNotLoadLeavesThePaymentWithTheBankAfterOneLook)
{
    sandbox.script("issuer", {.path = "/v2/challenge", .drop = test::Drop::afterHandling});
    pay(card(test::cards::challengeV2WithoutMethod));

    EXPECT_THAT(outcomes(), ElementsAre("failed 1"));
    EXPECT_TRUE(owner->error.value().is<ChallengeWithTheBankError>());
    EXPECT_EQ(sandbox.requests("acquiring", "/GetState").size(), 1u);
    EXPECT_EQ(charges(), 0);
}

// The acquirer opened the challenge, which nothing here can show: the payment is with the bank while the acquirer has
// it in the challenge, and ends as the acquirer has it once the issuer has completed it by a way of its own.
TEST_F(IssuerPageTest, AChallengeThatCannotBeShownEndsAsTheAcquirerHasIt)
{
    // The provider now returns no view controller, so the challenge has nowhere to appear and the
    // issuer must not receive a single request.
    owner->presenter = nullptr;
    pay(card(test::cards::challengeV2WithoutMethod));
    EXPECT_THAT(outcomes(), ElementsAre("failed 1"));
    EXPECT_TRUE(owner->error.value().is<ChallengeWithTheBankError>());
    EXPECT_EQ(sandbox.requests("acquiring", "/GetState").size(), 1u);
    EXPECT_TRUE(sandbox.requests("issuer").empty());
    EXPECT_EQ(charges(), 0);
    owner->error.reset();

    // The issuer confirms the next one by its own way before the acquirer answers the look.
    sandbox.script("acquiring", {.path = "/GetState", .held = true, .late = true});
    pay(card(test::cards::challengeV2WithoutMethod));
    // The log still holds the look of the first payment, so the second entry is the one that
    // belongs to this payment.
    ASSERT_TRUE(sandbox.waitForRequests("acquiring", "/GetState", 2));
    // The keys come sorted as text, so this relies on the newest payment's id sorting last.
    const QString next = sandbox.state("acquiring")["payments"].toObject().keys().last();
    // The payment has to be settled before the release, as the held look is to be answered with
    // the new status.
    sandbox.call("acquiring", "settle", {{"payment_id", next}, {"status", "CONFIRMED"}});
    sandbox.release("acquiring");
    EXPECT_THAT(outcomes(), ElementsAre("finished CONFIRMED"));
    EXPECT_EQ(charges(), 1);
}

TEST_F(IssuerPageTest, TheDefaultTrustOfTheChallengeKnowsTheConfiguredRoots)
{
    // The issuer now shows a certificate from the sandbox's private root, which is configured as
    // trusted below. No challenge service is passed to the controller, so the default one has to
    // accept it for the page to load.
    sandbox.presentCertificate("issuer", test::ServerCertificate::privateRoot);
    auto trusting = configuration();
    trusting.trustedRootCertificates = {sandbox.rootPem(test::SandboxRoot::private_)};
    AcquiringFixture::use(trusting);
    use({});

    pay(card(test::cards::challengeV1));
    ASSERT_NO_FATAL_FAILURE(awaitPageWith("#code"));
    enterCode();
    EXPECT_THAT(outcomes(), ElementsAre("finished CONFIRMED"));
}

TEST_F(SandboxPaymentTest, AControllerReleasedWhileTheTokenIsAwaitedAuthorizesNothing)
{
    const auto provider = std::make_shared<HeldTokenProvider>();
    auto signing = configuration();
    signing.tokenProvider = provider;
    AcquiringFixture::use(signing);
    use({});
    // Waits until the provider has been asked for a token, then answers. The stored answer is
    // cleared before it is called, so the next wait ends on a new question and not on this one.
    const auto signNext = [&] {
        ASSERT_TRUE(test::waitUntil([&] { return provider->answer != nullptr; }));
        std::exchange(provider->answer, nullptr)("token");
    };

    pay(card(test::cards::approved));
    signNext();
    signNext();
    // The first two tokens let Init and Check3dsVersion go. SendEmail among the parameters shows
    // that the third question is for the paying request, so the controller is released while
    // exactly that one waits.
    ASSERT_TRUE(test::waitUntil([&] { return provider->parameters.contains("SendEmail"); }));
    controller.reset();
    signNext();

    // A later call's round trip gives a request that did leave the time to arrive.
    const Answers<GetPaymentStatePayload> state;
    // Goes through the sdk itself, which outlives the controller, and needs a token of its own.
    // The parameters are still those of the paying request, which is where the payment's id comes
    // from.
    sdk->getPaymentState({provider->parameters.at("PaymentId")}, state.completion());
    signNext();
    EXPECT_TRUE(state.wait());
    EXPECT_THAT(acquirerPaths(), ElementsAre("/v2/Init", "/v2/Check3dsVersion", "/v2/GetState"));
    // A released controller also tells its owner nothing.
    EXPECT_THAT(owner->outcomes, IsEmpty());
}

// The issuer's page tells of a cancel, but the issuer's result may still come by its own way while the challenge lives.
TEST_F(IssuerPageTest, TheIssuersCancelPageLeavesThePaymentWithTheBankAfterOneLook)
{
    pay(card(test::cards::challengeV1));
    ASSERT_NO_FATAL_FAILURE(awaitPageWith("#cancel"));
    runOnPage("document.querySelector('#cancel').click()");

    EXPECT_THAT(outcomes(), ElementsAre("failed 1"));
    // The cancel page ends the payment as the close button does, with one look at the state.
    EXPECT_EQ(sandbox.requests("acquiring", "/GetState").size(), 1u);
}

} // namespace
} // namespace parvelo::acquiring
