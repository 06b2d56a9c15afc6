/*
 * Starts a charge of a saved card that ends in a payment sheet, and checks how that sheet is
 * shown, paid from, left and removed. The owner acts as presenter source, delegate and UI
 * provider, and it collects the outcomes that the tests drain through settled(). A test first
 * calls chargeUntilTheSheetShows() and, where it needs the keyboard, awaitFocus(); then it types,
 * clicks and reads the outcomes. Requests and money are judged by what the sandbox recorded, not
 * by what the screen shows.
 */
#include "platform/ui/drawing/SystemColors.h"
#include "tests/acquiring/payments/PaymentOwner.h"
#include "tests/acquiring/ui/payment-sheet/PaymentSheetFixture.h"

namespace parvelo::acquiring {

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

// Answers both questions with nullopt, so this data source supplies neither replacement options
// nor a customer key for the retry.
class RetryingDataSource final : public ChargePaymentControllerDataSource {
public:
    std::optional<PaymentOptions> paymentOptionsToRetry(const PaymentProcess&) override { return std::nullopt; }
    std::optional<QString> customerKeyToRetry(const PaymentProcess&) override { return std::nullopt; }
};

/// A charge that the issuer refuses without the card's security code.
class ChargeRetrySheetTest : public PaymentSheetFixture {
protected:
    ChargeRetrySheetTest()
    {
        owner->presenter = window.rootViewController();
        controller->setDelegate(owner);
        controller->setUIProvider(owner);
        controller->setDataSource(dataSource);
        // The controller was already taken from the kit by its member initializer, so the kit can
        // go. Tests of this class must not call present() or presentReady(), because both
        // dereference it.
        kit.reset();
        // With another card saved as well, finding 0095 in the first test shows that the sheet
        // opened on the refused card and not just on the only one.
        saveCard(test::cards::approved);
        refusedCard = saveCard(test::cards::chargeNeedsCode);
    }

    void chargeUntilTheSheetShows()
    {
        // The parent payment id is dereferenced unchecked, so refusedCard must have been saved
        // with one.
        controller->performPayment(sampleOptions(),
                                   payment_source::ParentPayment{QString::number(*refusedCard.parentPaymentId)});
        // A failed ASSERT leaves only this helper. The calling test runs on, and its next use of
        // sheet() may then meet a null pointer.
        ASSERT_TRUE(settleUntil([this] { return window.find("payByCardButton") != nullptr; }));
        shownSheet = std::dynamic_pointer_cast<AcquiringPaymentViewController>(window.topViewController());
        ASSERT_TRUE(test::waitUntil(
            [this] { return !sheet()->cardListDataSourceDelegate->cardListDataProvider()->isLoading(); }));
    }

    // Call it after chargeUntilTheSheetShows(). Until then viewWaiting is still up; afterwards the
    // code field is first responder and typed digits land there.
    void awaitFocus()
    {
        time.advance(1300ms);
        time.advance(1s);
        test::runMainLoop();
    }

    std::shared_ptr<PaymentOwner> owner = std::make_shared<PaymentOwner>();
    std::shared_ptr<RetryingDataSource> dataSource = std::make_shared<RetryingDataSource>();
    // Base members are initialised first, so the kit exists here; the constructor body resets it
    // only later.
    std::shared_ptr<PaymentController> controller = kit->paymentControllerAssembly()->paymentController();
    PaymentCard refusedCard;
};

TEST_F(ChargeRetrySheetTest, TheCardsCodePaysOnce)
{
    chargeUntilTheSheetShows();
    EXPECT_EQ(sheet()->preferredContentSize().height(), 358);
    EXPECT_TRUE(window.find("viewWaiting"));

    awaitFocus();
    auto* code = window.find<ui::TextField>("savedCardCVC");
    ASSERT_TRUE(code && code->isFirstResponder());
    EXPECT_TRUE(sheet()->navigationController());
    EXPECT_FALSE(window.find("viewWaiting"));
    EXPECT_TRUE(window.shows("0095"));

    // Two digits are one short. The tap turns them red and sends nothing, so the calls are still
    // those of the refused charge and the list load.
    window.type("12");
    window.saveScreen("payment-sheet-cvc");
    window.click("payByCardButton");
    EXPECT_EQ(code->textColor(), ui::colors::systemRed());
    EXPECT_THAT(calls(), ElementsAre("Init", "Charge", "GetCardList"));

    window.type("3");
    auto* pay = window.find<ui::Control>("payByCardButton");
    // The second tap must change nothing: one Init came from the refused charge, one from the
    // sheet, which makes two.
    pay->tap();
    pay->tap();
    EXPECT_THAT(settled(owner->outcomes), ElementsAre("finished CONFIRMED"));
    EXPECT_EQ(calls().count("Init"), 2);
    EXPECT_EQ(charges(), 1);

    const QJsonObject data = lastRequest("/Init")["DATA"].toObject();
    EXPECT_FALSE(data.contains("chargeFlag"));
    EXPECT_EQ(data["recurringType"], "12");
    // The new payment names the refused one by its id. Both sides go through QVariant to text, so
    // a number and a string with the same digits compare equal.
    EXPECT_EQ(data["failMapiSessionId"].toVariant().toString(),
              lastRequest("/Charge")["PaymentId"].toVariant().toString());
}

TEST_F(ChargeRetrySheetTest, LeavingTheSheetIsOneCancellationInEitherForm)
{
    // The cancellation is reported while the sheet is still on its way out.
    const auto cancelBy = [this](const std::function<void()>& leave) {
        // Without a presenter the sheet must still leave and report; it is set again afterwards
        // because the next charge needs it.
        owner->presenter = nullptr;
        leave();
        EXPECT_THAT(settled(owner->outcomes), ElementsAre("cancelled"));
        EXPECT_TRUE(isHostBare());
        owner->presenter = window.rootViewController();
    };
    chargeUntilTheSheetShows();
    cancelBy([this] { tapDimming(); });

    chargeUntilTheSheetShows();
    awaitFocus();
    // The first cancellation was drained by settled(), so an entry here would be a late duplicate.
    EXPECT_THAT(owner->outcomes, IsEmpty());
    cancelBy([this] { window.click("navigationRight"); });
    EXPECT_EQ(charges(), 0);
}

TEST_F(ChargeRetrySheetTest, OverANavigationStackTheSheetIsPushedAndPoppedAgain)
{
    const auto progressScreen = std::make_shared<ui::ViewController>();
    window.presentInNavigation(progressScreen);
    owner->presenter = progressScreen;

    chargeUntilTheSheetShows();
    awaitFocus();
    // A presenter that already sits in a navigation stack gets the sheet pushed onto that same
    // stack, not a new one.
    EXPECT_EQ(sheet()->navigationController(), progressScreen->navigationController());
    window.click("navigationBack");
    EXPECT_THAT(settled(owner->outcomes), ElementsAre("cancelled"));

    chargeUntilTheSheetShows();
    awaitFocus();
    window.type("123");
    window.click("payByCardButton");
    EXPECT_THAT(settled(owner->outcomes), ElementsAre("finished CONFIRMED"));
    // After a successful payment the sheet is popped too, which leaves the owner's screen on top.
    EXPECT_EQ(window.topViewController(), progressScreen);
}

TEST_F(ChargeRetrySheetTest, WithoutTheListANewCardCanPay)
{
    sandbox.script("acquiring", {.path = "/GetCardList", .status = 500});
    chargeUntilTheSheetShows();
    awaitFocus();
    typeCard(test::cards::approved);
    window.click("payByCardButton");
    EXPECT_THAT(settled(owner->outcomes), ElementsAre("finished CONFIRMED"));
}

TEST_F(ChargeRetrySheetTest, AReleasedControllerTakesItsSheetAway)
{
    chargeUntilTheSheetShows();
    // This drops the reference held by the test. The sheet must go with the controller, yet the
    // owner gets no outcome, not even a cancellation.
    controller.reset();
    EXPECT_TRUE(settleUntil([this] { return isHostBare(); }));
    EXPECT_THAT(owner->outcomes, IsEmpty());
}

} // namespace

} // namespace parvelo::acquiring
