/*
 * Drives the acquiring facade against a sandbox acquirer and checks what its delegate hears, what
 * reaches the wire and what the payment journal is told. Most tests share one fixture: pay()
 * builds a full payment flow and hands it to the facade, ProgressScreen turns a callback into a
 * line of text, and outcomes() waits for a line, then takes and clears the list. StrictPinning and
 * NotingJournal can be told to refuse, which shows where a payment stops. The payment data tests
 * call makeAcquiringPaymentData alone, and one status test calls the facade directly, with no
 * sandbox behind it.
 */
#include "ParveloSDK/Services/Acquiring/AcquiringFacade.h"
#include "ParveloSDK/Services/Acquiring/AcquiringAuthChallengeService.h"
#include "ParveloSDK/Services/Acquiring/AcquiringFacadeDemoDecorator.h"
#include "ParveloSDK/Services/Acquiring/AcquiringPaymentData.h"
#include "ParveloSDK/Services/Orders/DemoFlowService.h"
#include "kits/acquiring/api/errors/AcquiringSdkError.h"
#include "kits/acquiring/payments/controller/PaymentController.h"
#include "kits/acquiring/payments/process/ChargePaymentProcess.h"
#include "kits/pinning/IHTTPPublicKeyPinningService.h"
#include "platform/web/WebView.h"
#include "tests/support/HostWindow.h"
#include "tests/support/ManualTime.h"
#include "tests/support/Sandbox.h"
#include "tests/support/TestCards.h"
#include "tests/support/Wait.h"

#include <atomic>

namespace parvelo {
namespace {

using namespace acquiring;
using testing::ElementsAre;
using testing::IsEmpty;

// The number is what tests vary: the default pays without a challenge, while challengeV1 leads to
// the issuer's page.
PaymentSourceData card(const QString& number = test::cards::approved)
{
    return payment_source::CardNumber{number, "1225", "123"};
}

// The fixed app-1 and customer-1 must come back as the order id and the customer key in the
// payment options, so changing them here breaks the expectations below.
OrderStatus orderWith(std::vector<BRKPaymentInfo> parts)
{
    BRKOrderStatusResponse response;
    response.appId = "app-1";
    response.customerKey = "customer-1";
    response.paymentInfo = std::move(parts);
    return {"+79001234567", response};
}

// One part numbered 1, with its amount as text: the default 19.99 is what appears as 1999 kopecks
// in the other tests.
OrderStatus orderOf(const QString& amount = "19.99")
{
    return orderWith({{.no = 1, .amountStr = amount}});
}

TEST(AcquiringPaymentDataTest, ChargesTheLowestPartInExactKopecks)
{
    // 30000000 gives 3,000,000,000 kopecks, past the 2,147,483,647 of a signed 32-bit integer. In
    // the last case the part numbered 2 comes first in the list and two parts share number 1: the
    // lowest number wins, and among equals the earlier one, so 600 is charged and not 500, 700 or
    // a sum.
    const std::pair<OrderStatus, std::int64_t> cases[] = {
        {orderOf("9.99"), 999},
        {orderOf("19.99"), 1999},
        {orderOf("30000000"), 3'000'000'000},
        {orderWith({{.no = 2, .amountStr = "5"}, {.no = 1, .amountStr = "6"}, {.no = 1, .amountStr = "7"}}), 600},
    };
    for (const auto& [order, kopecks] : cases) {
        EXPECT_EQ(makeAcquiringPaymentData(card(), order, {}, {}, "device").orderOptions.amount, kopecks);
    }
}

// The order carries a phone number, yet no Phone key is expected until one is passed as an
// argument: the phone in the data comes from the argument, not from the order.
TEST(AcquiringPaymentDataTest, DescribesTheSourceAndWhatIsKnownOfTheCustomer)
{
    OrderStatus order = orderOf();
    // The whole map is compared, so an extra key fails the test just as a missing one does.
    std::map<QString, QString> data{{"orderId", "app-1"},
                                    {"setDefault", "true"},
                                    {"hookVersion", "3"},
                                    {"paymentApp", "SDK"},
                                    {"operationType", "recurrent-first-pay"},
                                    {"deviceId", "device"},
                                    {"firstPayment", "sdk"}};
    // Both kinds of stored source are held to one expectation, so they must not differ in the
    // options or in the data.
    for (const PaymentSourceData& stored :
         std::vector<PaymentSourceData>{payment_source::ParentPayment{"5"}, payment_source::SavedCard{"5"}}) {
        const PaymentOptions expected{{.orderId = "app-1", .amount = 1999}, CustomerOptions{"customer-1"}, data};
        EXPECT_EQ(makeAcquiringPaymentData(stored, order, {}, {}, "device"), expected);
    }

    // With no email passed in, the one in the order's contact is used; the typed case further down
    // shows that a passed one wins over it.
    order.orderStatusResponse.values.contact = BRKOrderStatusContact{.email = "order@example.com"};
    data["operationType"] = "first-pay";
    // Inserting into a map leaves existing keys as they are, which is why operationType is
    // replaced by assignment above and not listed here.
    data.insert({{"cardType", "AP"}, {"Email", "order@example.com"}, {"Phone", "+7900"}});
    const PaymentOptions wallet = makeAcquiringPaymentData(payment_source::ApplePay{}, order, "+7900", {}, "device");
    EXPECT_EQ(wallet.paymentData, data);
    EXPECT_TRUE(wallet.orderOptions.savingAsParentPayment);

    const PaymentOptions typed = makeAcquiringPaymentData(card(), order, {}, "given@example.com", "device");
    EXPECT_EQ(typed.customerOptions.value().email, "given@example.com");
}

// Plays both the facade's delegate and the payment's UI provider. A callback adds exactly one line
// to outcomes, so a test that expects a single element also proves that the end was reported once.
class ProgressScreen final : public AcquiringFacadeDelegate, public PaymentControllerUIProvider {
public:
    // The pointer is only lent: the view belongs to the screen, which therefore has to outlive the
    // payment using it.
    web::WebView* webViewForThreeDSMethod() override { return &m_hiddenWebView; }
    std::shared_ptr<ui::ViewController> viewControllerForPresentation() override { return host.rootViewController(); }

    void aquiringFacade(IAcquiringFacade&, const AcquiringPaymentSuccess& success) override
    {
        outcomes << "paid";
        paymentId = success.paymentId;
        rebillId = success.rebillId;
    }

    void handleAcquiringFinished(const AcquiringFacadeError& error, const std::optional<QString>& id,
                                 const QString& eacqErrorCode) override
    {
        // Both arguments are replaced in one pass, so a percent sign inside the first cannot be
        // taken for a place marker. A typical line is "noMoney 1051".
        outcomes << QString("%1 %2").arg(error.codeDescription(), eacqErrorCode);
        paymentId = id;
        cause = error.underlyingError();
        failureReason = error.failureReason();
    }

    void handleAcquiringCancelled() override { outcomes << "cancelled"; }
    // This callback and the three after it put the id into the line itself and leave paymentId
    // untouched.
    void handleAcquiringNotRecorded(const QString& id, const Error& error) override
    {
        outcomes << "not recorded " + id + ": " + error.localizedDescription();
    }
    void handleAcquiringUnsettled(const QString& id, const QString& reason) override
    {
        outcomes << "unsettled " + id + ": " + reason;
    }
    void handleAcquiringOpen(const QString& id, const QString& reason) override
    {
        outcomes << "open " + id + ": " + reason;
    }
    void handleAcquiringWithTheBank(const QString& id, const QString& reason) override
    {
        outcomes << "with the bank " + id + ": " + reason;
    }

    test::HostWindow host;
    QStringList outcomes;
    // Set when a payment succeeds or fails, and not cleared by outcomes(), so after any other end
    // it still holds the value of an earlier payment.
    std::optional<QString> paymentId;
    std::optional<QString> rebillId;
    std::optional<Error> cause;
    std::optional<QString> failureReason;

private:
    web::WebView m_hiddenWebView;
};

/// Refuses every web view's host, and the session's once told to.
class StrictPinning final : public pinning::IHTTPPublicKeyPinningService {
public:
    // Default handling leaves the decision to the platform, which lets the sandbox's API calls
    // through until refusesSessions is set.
    void handleChallenge(const net::AuthChallenge&, net::ChallengeCompletion completion) override
    {
        using enum net::ChallengeDisposition;
        completion(refusesSessions ? cancelAuthenticationChallenge : performDefaultHandling, std::nullopt);
    }

    void handleWebViewChallenge(const net::AuthChallenge& challenge, net::ChallengeCompletion completion) override
    {
        // The host is kept before the refusal, so a test can prove that the page was attempted
        // although no request arrived there.
        webViewHosts << challenge.host;
        completion(net::ChallengeDisposition::cancelAuthenticationChallenge, std::nullopt);
    }

    pinning::SSLHostsAndPinsListState hostsAndPinsListState() const override { return {}; }
    std::optional<CorruptedHosts> corruptedHosts() const override { return {}; }
    std::shared_ptr<pinning::HTTPPublicKeyPinningServiceDelegate> delegate() const override { return {}; }
    void setDelegate(std::weak_ptr<pinning::HTTPPublicKeyPinningServiceDelegate>) override {}

    // Atomic, so a test may set it while a challenge is being answered on another thread.
    std::atomic<bool> refusesSessions = false;
    QStringList webViewHosts;
};

/// Keeps the notes of the payment's process, and refuses the one of that number, counting from 1.
class NotingJournal final : public PaymentJournal {
public:
    // Zero refuses nothing, because note() compares after appending and the smallest count it sees
    // is 1.
    explicit NotingJournal(std::size_t refused = 0)
        : m_refused(refused)
    {
    }

    void notePaymentOpened(const QString& paymentId, Noted noted) override { noted(note("opened", paymentId)); }
    void notePayingRequest(const QString& paymentId, Seconds payingWindow, Noted noted) override
    {
        // Kept before noted is called, since the payment may go on from inside that callback.
        window = payingWindow;
        noted(note("sent", paymentId));
    }
    // This note and the challenge's have no way to report a failure, so a refusal that falls on
    // either is dropped and the payment goes on.
    void notePayingAnswerRead(const QString& paymentId) override { static_cast<void>(note("answered", paymentId)); }
    void noteChallengeBegan(const QString& paymentId, Seconds /*life*/) override
    {
        static_cast<void>(note("challenge", paymentId));
    }

    QStringList notes;
    // Runs in step with notes: the id at an index belongs to the note at the same index.
    QStringList ids;
    std::optional<Seconds> window;

private:
    // The note is listed before it is refused. With m_refused at 2, "opened" succeeds and "sent"
    // fails with the SQLite error, and both stay in notes.
    Result<void> note(const QString& what, const QString& paymentId)
    {
        notes << what;
        ids << paymentId;
        if (static_cast<std::size_t>(notes.size()) == m_refused) {
            return std::unexpected(Error("SQLite", 5, "records.sqlite: database is locked"));
        }
        return {};
    }

    std::size_t m_refused;
};

class AcquiringFacadeTest : public testing::Test {
protected:
    /// Short, so that a payment whose paying answer was lost is settled in seconds: its state is looked at until the
    /// request's deadline has passed.
    static constexpr Seconds requestTimeout{3};

    AcquiringFacadeTest() { facade.setDelegate(screen); }

    // Whatever the sandbox lists as refused fails the test, even when the test's own expectations
    // held.
    void TearDown() override { EXPECT_THAT(sandbox.refusals(), IsEmpty()); }

    // Returns without waiting for the payment's end, which outcomes() collects. The order's phone
    // is passed on and the email is left empty; publicKey is read at the call, so a test can
    // replace it between payments.
    void pay(const PaymentSourceData& source, const OrderStatus& order = orderOf(),
             PaymentJournalRef journal = std::nullopt)
    {
        const payment_flow::Full flow{makeAcquiringPaymentData(source, order, order.phoneNumber, {}, "device")};
        facade.payment(screen, credential["terminalKey"].toString(), publicKey, source, flow, std::move(journal));
    }

    QStringList outcomes()
    {
        EXPECT_TRUE(test::waitUntil([this] { return !screen->outcomes.isEmpty(); }));
        // Runs the loop once more after the first line, so that a second report of the same
        // payment lands in the list and fails the caller's check.
        test::runMainLoop();
        // Taking the list leaves an empty one, without which the next wait would end at once on an
        // old line.
        return std::exchange(screen->outcomes, {});
    }

    /// Moves the clock on a second at a time while the outcome is awaited, so that the state of a payment whose paying
    /// answer was lost is looked at until its window has passed on that clock, not on the real one.
    QStringList outcomesAsTimePasses(test::ManualTime& time)
    {
        using namespace std::chrono_literals;
        // Ten times 3 s is 30 s on the manual clock, well past the 8 s paying window. The loop
        // waits up to 100 ms of real time before a step, so it gives up after about three real
        // seconds and leaves the failure to outcomes().
        const Seconds enough = requestTimeout * 10;
        for (Seconds passed{};
             passed < enough && !test::waitUntil([this] { return !screen->outcomes.isEmpty(); }, 100ms);
             passed += Seconds(1)) {
            time.advance(Seconds(1));
        }
        return outcomes();
    }

    // Members are built in this order and destroyed in reverse: credential and the facade's
    // addresses are asked of the sandbox, and the facade takes pins and demo, so those must stand
    // above it.
    test::Sandbox sandbox;
    const QJsonValue credential = sandbox.call("acquiring", "credential");
    QString publicKey = credential["publicKey"].toString();
    std::shared_ptr<ProgressScreen> screen = std::make_shared<ProgressScreen>();
    std::shared_ptr<StrictPinning> pins = std::make_shared<StrictPinning>();
    std::shared_ptr<DemoFlowService> demo = std::make_shared<DemoFlowService>();
    // The environment takes a host with its port and no scheme, hence authority(). As long as no
    // demo flow is set, the decorator lets payments through to the real facade.
    AcquiringFacadeDemoDecorator facade{
        std::make_shared<AcquiringFacade>(
            AcquiringSdkEnvironment::prod(QUrl(sandbox.url("acquiring")).authority(),
                                          QUrl(sandbox.url("acquiring-config")).authority()),
            std::make_shared<AcquiringAuthChallengeService>(pins), QString(), requestTimeout),
        demo};
};

TEST_F(AcquiringFacadeTest, ANewCardIsSavedAndPaysAgainByItsRebillId)
{
    pay(card());
    EXPECT_THAT(outcomes(), ElementsAre("paid"));
    EXPECT_EQ(sandbox.requests("acquiring", "/Init").at(0).json()["Amount"].toInt(), 1999);

    // Makes the sandbox end the second payment as AUTHORIZED, which has to count as paid too.
    sandbox.setSwitch("acquiring", "paidStatus", "AUTHORIZED");
    pay(payment_source::ParentPayment{screen->rebillId.value()});
    EXPECT_THAT(outcomes(), ElementsAre("paid"));
    EXPECT_EQ(screen->paymentId, sandbox.requests("acquiring", "/Charge").at(0).json()["PaymentId"].toString());
    // Two payments and two charges: neither was taken twice.
    EXPECT_EQ(sandbox.state("acquiring")["charges"].toInt(), 2);
}

// A payment may go out only once both its id and its paying request are on record. The first,
// unjournalled payment exists to obtain a rebill id for the /Charge case.
TEST_F(AcquiringFacadeTest, APaymentWhoseIdOrPayingRequestIsNotNotedSendsNothingThatPays)
{
    pay(card());
    ASSERT_THAT(outcomes(), ElementsAre("paid"));
    const std::vector<std::pair<PaymentSourceData, QString>> sources{
        {payment_source::ParentPayment{screen->rebillId.value()}, "/Charge"},
        {card(), "/FinishAuthorize"},
    };
    for (const auto& [source, payingPath] : sources) {
        // The first note is the id's, the second the paying request's.
        for (const std::size_t refused : {1U, 2U}) {
            SCOPED_TRACE(payingPath.toStdString() + " note " + std::to_string(refused));
            // The sandbox remembers earlier rounds, so the counts are taken before the payment and
            // compared with those after it.
            const std::size_t paying = sandbox.requests("acquiring", payingPath).size();
            const int charges = sandbox.state("acquiring")["charges"].toInt();
            const auto journal = std::make_shared<NotingJournal>(refused);
            pay(source, orderOf(), journal);
            const QStringList ends = outcomes();
            // The refused note must be the last one, so nothing went on after it. Stopping here
            // also protects the ids[0] below from an empty list.
            ASSERT_EQ(static_cast<std::size_t>(journal->notes.size()), refused);
            EXPECT_THAT(ends, ElementsAre("not recorded " + journal->ids[0] + ": records.sqlite: database is locked"));
            EXPECT_EQ(sandbox.requests("acquiring", payingPath).size(), paying);
            EXPECT_EQ(sandbox.state("acquiring")["charges"].toInt(), charges);
        }
    }
}

// What a later process reads of the payment: its paying request travels from just before it is sent until the
// acquirer's refusal or success has been read, and one whose answer was lost, or may have come after the acquirer acted
// (a server error, a body that cannot be read), may reach the acquirer until its deadline.
TEST_F(AcquiringFacadeTest, NotesThePayingRequestAsUnderWayUntilTheAcquirersAnswerHasBeenRead)
{
    using test::Drop;
    test::ManualTime time;
    pay(card());
    ASSERT_THAT(outcomesAsTimePasses(time), ElementsAre("paid"));
    const PaymentSourceData savedCard = payment_source::ParentPayment{screen->rebillId.value()};
    const QStringList answered{"opened", "sent", "answered"};
    const QStringList lost{"opened", "sent"};
    // A refusal with code 99 is an answer that was read, so it ends the "under way" state; a 500,
    // an HTML body or a broken connection does not. Drops before and after handling look alike to
    // the client and give the same notes. A failed version check stops before the paying request,
    // which leaves "opened" alone.
    const struct {
        std::string name;
        PaymentSourceData source;
        test::SandboxScript script;
        QStringList notes;
    } cases[] = {
        {"ChargePaid", savedCard, {}, answered},
        {"ChargeServerError", savedCard, {.path = "/Charge", .status = 500, .body = "Internal Server Error"}, lost},
        {"ChargeDropped", savedCard, {.path = "/Charge", .drop = Drop::afterHandling}, lost},
        {"FinishAuthorizePaid", card(), {}, answered},
        {"FinishAuthorizeRefused",
         card(),
         {.path = "/FinishAuthorize", .status = 200, .body = R"({"Success":false,"ErrorCode":"99"})"},
         answered},
        {"FinishAuthorizeMalformed", card(), {.path = "/FinishAuthorize", .status = 200, .body = "<html>"}, lost},
        {"FinishAuthorizeCut", card(), {.path = "/FinishAuthorize", .drop = Drop::midBody}, lost},
        {"FinishAuthorizeDropped", card(), {.path = "/FinishAuthorize", .drop = Drop::beforeHandling}, lost},
        {"VersionCheckFailed", card(), {.path = "/Check3dsVersion", .status = 500, .body = "{}"}, {"opened"}},
    };
    for (const auto& [name, source, script, expected] : cases) {
        SCOPED_TRACE(name);
        // A script that an earlier case did not use up would otherwise answer this one.
        sandbox.clearScripts("acquiring");
        if (!script.path.isEmpty())
            sandbox.script("acquiring", script);
        const auto journal = std::make_shared<NotingJournal>();
        pay(source, orderOf(), journal);
        // Which end is reported differs by case and does not matter here; that there is exactly
        // one does.
        ASSERT_THAT(outcomesAsTimePasses(time), testing::SizeIs(1));
        EXPECT_EQ(journal->notes, expected);
        if (expected.contains("sent")) {
            // The request's own deadline, with the transport's few seconds of slack.
            EXPECT_EQ(journal->window, requestTimeout + Seconds(5));
        }
    }
}

// Init has opened the payment by then: a failure that does not name it is still reported under its id.
TEST_F(AcquiringFacadeTest, TranslatesFailuresForTheBackend)
{
    // An unreadable answer to FinishAuthorize itself is followed by the payment's state instead.
    const struct {
        QString path;
        int status;
        QByteArray body;
        QString outcome;
        // The id named in the acquirer's own answer; when empty, the id opened by Init is expected
        // instead.
        std::optional<QString> ownPaymentId;
    } cases[] = {
        {"/FinishAuthorize", 200, R"({"Success":true,"ErrorCode":"1051","PaymentId":"42"})", "noMoney 1051", "42"},
        {"/FinishAuthorize", 200, R"({"Success":false,"ErrorCode":"99"})", "paymentControllerFailed 99", {}},
        {"/Check3dsVersion", 200, "<html>", "paymentControllerFailed 0", {}},
        {"/Check3dsVersion", 500, "{}", "paymentControllerFailed unknown_local", {}},
    };
    // The first case says Success true and is still a failure, because its error code is 1051. An
    // unreadable body with status 200 is reported with code 0, a bad status with unknown_local.
    for (const auto& [path, status, body, outcome, ownPaymentId] : cases) {
        sandbox.script("acquiring", {.path = path, .status = status, .body = body});
        pay(card());
        EXPECT_THAT(outcomes(), ElementsAre(outcome));
        // Every case gets as far as the version check, so the last such request carries the id of
        // the payment just made.
        const QString opened = sandbox.requests("acquiring", "/Check3dsVersion").back().json()["PaymentId"].toString();
        EXPECT_EQ(screen->paymentId, ownPaymentId.value_or(opened));
        EXPECT_TRUE(screen->cause);
    }
}

// Hands the facade a finish with a rejected status as a controller would, without an acquirer. The
// idle controller is there because the callback takes one by reference.
TEST(AcquiringFacadeStatusTest, AFinishThatIsNeitherAuthorizedNorConfirmedIsAFailure)
{
    struct IdleController final : IPaymentController {
        void performPayment(const PaymentOptions&, const PaymentSourceData&) override {}
        void performFinishPayment(const QString&, const PaymentSourceData&,
                                  const std::optional<CustomerOptions>&) override
        {
        }
    } controller;
    const auto screen = std::make_shared<ProgressScreen>();
    // No payment is started, so the hosts need not exist and the challenge service may be null.
    AcquiringFacade facade(AcquiringSdkEnvironment::prod("api.example", "config.example"), nullptr);
    facade.setDelegate(screen);

    PaymentControllerDelegate& delegate = facade;
    const ChargePaymentProcess process(PaymentProcessContext{});
    delegate.paymentControllerDidFinish(controller, process, {"42", 1999, "app-1", PaymentStatus::rejected}, {}, {});

    // The escape is the Cyrillic capital letter Es, which looks like a Latin C. It is part of the
    // code's text, so typing a Latin C here breaks the match.
    EXPECT_THAT(screen->outcomes, ElementsAre("unsuccessfulPayment\u0421ontrollerStatus REJECTED"));
    EXPECT_EQ(screen->paymentId, "42");
    EXPECT_EQ(screen->failureReason, "REJECTED payment status received");
}

TEST_F(AcquiringFacadeTest, AnUnusableAmountOrKeyFailsOnceAndSendsNothing)
{
    // In turn: no part to charge, trailing letters, zero, a negative amount, and one whose kopecks
    // do not fit in 64 bits.
    for (const OrderStatus& order : {orderWith({}), orderOf("12abc"), orderOf("0"), orderOf("-5"), orderOf("1e30")}) {
        pay(card(), order);
        EXPECT_THAT(outcomes(), ElementsAre("paymentControllerFailed unknown_local"));
    }
    publicKey = "not a key";
    pay(card());
    EXPECT_THAT(outcomes(), ElementsAre("paymentControllerFailed unknown_local"));
    EXPECT_TRUE(screen->cause.value().is<AcquiringSdkError>());
    EXPECT_EQ(screen->paymentId, std::nullopt);
    // Covers all six payments above: the amount and the key are both checked before a connection
    // is opened.
    EXPECT_EQ(sandbox.traffic("acquiring").connections, 0);
}

TEST_F(AcquiringFacadeTest, ThePinningServiceGuardsTheChallengeAndTheApi)
{
    pay(card(test::cards::challengeV1));
    EXPECT_THAT(outcomes(), ElementsAre("with the bank 700001: the bank's page did not load"));
    EXPECT_THAT(pins->webViewHosts, testing::Contains(sandbox.host("issuer")));
    // The connection was refused during its challenge, before any request for the page could be
    // sent.
    EXPECT_THAT(sandbox.requests("issuer"), IsEmpty());

    pins->refusesSessions = true;
    pay(card());
    EXPECT_THAT(outcomes(), ElementsAre("paymentControllerFailed unknown_local"));
    // The one Init is the first payment's; the second was stopped before its own could arrive.
    EXPECT_EQ(sandbox.requests("acquiring", "/Init").size(), 1u);
}

// The demo calls the delegate before pay() returns, so the id and the lines are read directly,
// without waiting.
TEST_F(AcquiringFacadeTest, TheDemoAnswersWithinTheCallAndTakesNoPayment)
{
    using enum DemoFlowState;
    // The order matches the list of lines below. Only paymentFail fails at this point: reject and
    // pendingPaymentFailure are still reported as paid.
    for (const DemoFlowState state :
         {reject, paymentSuccess, paymentFail, pendingPaymentSuccess, pendingPaymentFailure}) {
        demo->setDemoFlow(state);
        pay(card());
        EXPECT_EQ(screen->paymentId, "demo_payment_id");
    }
    EXPECT_THAT(screen->outcomes, ElementsAre("paid", "paid", "paymentControllerFailed demo_error", "paid", "paid"));
    EXPECT_EQ(sandbox.traffic("acquiring").connections, 0);
}

} // namespace
} // namespace parvelo
