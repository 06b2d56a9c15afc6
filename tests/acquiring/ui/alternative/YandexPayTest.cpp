/*
 * Plays the merchant's side of paying by wallet, from setting up the button to hearing how the
 * payment ended. Setting up asks which ways to pay the terminal offers, then hands the wallet its
 * method and an assembly; the assembly makes a flow, which shows a sheet over the presenter and
 * reports to the wallet as its delegate. The tests hold back or change the sandbox's replies to
 * see the sheet while it processes, after success, after a rejection and after a cancellation.
 */
#include "kits/acquiring/ui/yandex-pay/button/YandexPayButtonContainerFactoryProvider.h"
#include "tests/acquiring/ui/alternative/AppPaymentFixture.h"

namespace parvelo::acquiring {

namespace {

using Factory = std::shared_ptr<IYandexPayButtonContainerFactory>;

/// The merchant's side: it keeps what the kit hands to the wallet, and hears how the payment ends.
struct FakeWallet final : IYandexPayButtonContainerFactoryInitializer, YandexPayPaymentFlowDelegate {
    Result<Factory> initializeButtonFactory(const YandexPayMethod& givenMethod,
                                            std::shared_ptr<IYandexPayPaymentFlowAssembly> givenAssembly) override
    {
        method = givenMethod;
        flowAssembly = std::move(givenAssembly);
        // A successful result holding an empty pointer: the tests look at whether setting up
        // succeeded, not at the factory itself.
        return Factory();
    }

    std::shared_ptr<ui::ViewController> yandexPayPaymentFlowPresenter(IYandexPayPaymentFlow&) override
    {
        // Held weakly, so the wallet does not keep the host's controller alive; once that is gone,
        // this gives null.
        return presenter.lock();
    }

    void yandexPayPaymentFlowDidComplete(IYandexPayPaymentFlow&, const YandexPayPaymentResult& result) override
    {
        results.push_back(result);
    }

    std::weak_ptr<ui::ViewController> presenter;
    std::optional<YandexPayMethod> method;
    std::shared_ptr<IYandexPayPaymentFlowAssembly> flowAssembly;
    std::vector<YandexPayPaymentResult> results;
};

/// A deployment's own answer to which ways to pay the terminal offers.
struct DeploymentTerminal final : IAcquiringTerminalService {
    // Completes before it returns, so there is nothing left to cancel and an empty cancellable
    // will do.
    std::shared_ptr<Cancellable> getTerminalPayMethods(Completion<GetTerminalPayMethodsPayload> completion) override
    {
        ++asked;
        completion(methods);
        return std::make_shared<EmptyCancellable>();
    }

    GetTerminalPayMethodsPayload methods;
    int asked = 0;
};

class YandexPayTest : public AppPaymentFixture {
protected:
    Result<Factory> setUpWallet()
    {
        const Answers<Factory> answers;
        kit->yandexPayButtonContainerFactoryProvider()->yandexPayButtonContainerFactory(wallet, answers.completion());
        return answers.wait();
    }

    // Setting up has to come first, because that is when the wallet receives the assembly used
    // here.
    [[nodiscard]] std::shared_ptr<IYandexPayPaymentFlow> makeFlow()
    {
        EXPECT_TRUE(setUpWallet());
        wallet->presenter = host.rootViewController();
        return wallet->flowAssembly->yandexPayPaymentFlow(wallet);
    }

    /// Also lets the clock run, for the pauses between the controller's requests.
    [[nodiscard]] bool sheetComesToShow(const QString& text)
    {
        return eventually([&] {
            // The clock moves a second before each look, so the text must stay up long enough to
            // be seen between such steps.
            time.advance(std::chrono::seconds(1));
            return host.shows(text);
        });
    }

    std::shared_ptr<FakeWallet> wallet = std::make_shared<FakeWallet>();
};

TEST_F(YandexPayTest, WalletIsSetUpOnlyForATerminalThatOffersIt)
{
    sandbox.setSwitch("acquiring", "yandexPay", false);
    EXPECT_TRUE(failureOf(setUpWallet()).is(YandexPayError::notOfferedByTerminal));
    answerNext("", 500);
    EXPECT_FALSE(setUpWallet());
    // Still empty after a refusal and a failed request, so the initializer was not called in
    // either case. The success below shows that neither failure sticks.
    EXPECT_FALSE(wallet->method);

    sandbox.setSwitch("acquiring", "yandexPay", true);
    EXPECT_TRUE(setUpWallet());
    EXPECT_EQ(wallet->method,
              (YandexPayMethod{"sandbox-merchant", "Parvelo Sandbox", "https://shop.example", "sandbox-showcase"}));
}

TEST_F(YandexPayTest, DeploymentMayTellWhatTheTerminalOffers)
{
    const auto terminal = std::make_shared<DeploymentTerminal>();
    kit = makeKit({.terminalService = terminal});
    // The methods are still empty, which counts as the wallet not being offered.
    EXPECT_TRUE(failureOf(setUpWallet()).is(YandexPayError::notOfferedByTerminal));

    const YandexPayMethod method{"own-merchant", "Магазин", "https://own.example", "own-showcase"};
    terminal->methods.terminalInfo.payMethods = {{method}};
    EXPECT_TRUE(setUpWallet());
    EXPECT_EQ(wallet->method, method);
    // Both attempts asked the service, so the first answer was not kept, and the sandbox was not
    // asked at all.
    EXPECT_EQ(terminal->asked, 2);
    EXPECT_TRUE(sandbox.requests("acquiring").empty());
}

TEST_F(YandexPayTest, SheetStaysWhileProcessingAndReportsSuccessOnceItHasClosed)
{
    const auto flow = makeFlow();
    const payment_flow::Full order{{.orderOptions = {.orderId = "order-1", .amount = 12345}}};
    // The authorization is held back, which keeps the sheet in its processing state for as long as
    // the test needs.
    sandbox.script("acquiring", {.path = "/FinishAuthorize", .held = true});
    flow->start(order, "dG9rZW4=");
    // The second start must change nothing: one charge and one result are expected at the end.
    flow->start(order, "dG9rZW4=");
    ASSERT_TRUE(comesToShow("Обрабатываем платёж"));
    host.saveScreen("yandex-pay-processing");
    // A tap beside the sheet, Escape and a downward drag are the customer's ways to close it, and
    // none may work while the payment is under way.
    host.clickAt({10, 10});
    host.press(Qt::Key_Escape);
    host.drag(host.frameOf(host.findText("Обрабатываем платёж")).center(), {0, 60}, std::chrono::milliseconds(20));
    test::finishAnimations();
    EXPECT_FALSE(isHostUncovered());

    sandbox.release("acquiring");
    ASSERT_TRUE(sheetComesToShow("Оплачено"));
    host.saveScreen("yandex-pay-paid");
    host.click("Понятно");
    // The result waits for the closing animation, so the merchant hears of success when the sheet
    // is gone.
    EXPECT_TRUE(wallet->results.empty());

    test::finishAnimations();
    ASSERT_EQ(wallet->results.size(), 1U);
    EXPECT_EQ(std::get<yandex_pay_result::Succeeded>(wallet->results[0]).paymentInfo,
              (yandex_pay_result::PaymentInfo{paymentId, "order-1", 12345}));
    EXPECT_EQ(charges(), 1);
    const QJsonObject authorization = sandbox.requests("acquiring", "/FinishAuthorize").at(0).json();
    // The wallet's token must reach the acquirer unchanged.
    EXPECT_EQ(authorization["EncryptedPaymentData"].toString(), "dG9rZW4=");
    EXPECT_EQ(authorization["DATA"]["threeDSCompInd"].toString(), "N");
}

TEST_F(YandexPayTest, RejectedPaymentIsAFailureAndItsSheetCanBeTappedAway)
{
    const auto flow = makeFlow();
    sandbox.setSwitch("acquiring", "paidStatus", "REJECTED");
    flow->start(payment_flow::Finish{openPayment()}, "dG9rZW4=");
    ASSERT_TRUE(sheetComesToShow("Не получилось оплатить"));
    host.saveScreen("yandex-pay-failed");

    // Once the payment has failed the same tap does close the sheet, unlike during processing.
    host.clickAt({10, 10});
    test::finishAnimations();
    ASSERT_EQ(wallet->results.size(), 1U);
    EXPECT_TRUE(std::holds_alternative<yandex_pay_result::Failed>(wallet->results[0]));
    // The single Init comes from openPayment; finishing that payment must not create another.
    EXPECT_EQ(sandbox.requests("acquiring", "/Init").size(), 1U);
}

TEST_F(YandexPayTest, SheetTakenAwayByTheHostStillReportsHowThePaymentEnded)
{
    const auto flow = makeFlow();
    const payment_flow::Finish payment{openPayment()};
    sandbox.script("acquiring", {.path = "/FinishAuthorize", .held = true});
    flow->start(payment, "dG9rZW4=");
    ASSERT_TRUE(comesToShow("Обрабатываем платёж"));
    // The host removes the sheet while the authorization is still held, so the outcome is not
    // known yet and nothing may be reported.
    host.rootViewController()->dismiss(true);
    test::finishAnimations();
    time.advance(Seconds(0));
    // Starting again must neither bring the sheet back nor charge a second time.
    flow->start(payment, "dG9rZW4=");
    EXPECT_TRUE(isHostUncovered());
    EXPECT_TRUE(wallet->results.empty());

    sandbox.release("acquiring");
    ASSERT_TRUE(eventually([this] {
        time.advance(std::chrono::seconds(1));
        return !wallet->results.empty();
    }));
    // The payment went on without its sheet, and its real outcome is reported, not a cancellation.
    ASSERT_EQ(wallet->results.size(), 1U);
    EXPECT_TRUE(std::holds_alternative<yandex_pay_result::Succeeded>(wallet->results[0]));
    EXPECT_EQ(charges(), 1);
}

TEST_F(YandexPayTest, CancelledPaymentClosesTheSheetByItself)
{
    const auto flow = makeFlow();
    sandbox.setSwitch("acquiring", "paidStatus", "CANCELLED");
    flow->start(payment_flow::Finish{openPayment()}, "dG9rZW4=");
    ASSERT_TRUE(eventually([this] { return !wallet->results.empty(); }));
    EXPECT_TRUE(std::holds_alternative<yandex_pay_result::Cancelled>(wallet->results[0]));
    // No tap was needed, and the sheet is already gone when the result has arrived.
    EXPECT_TRUE(isHostUncovered());
}

} // namespace

} // namespace parvelo::acquiring
