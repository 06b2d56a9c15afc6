/*
 * Checks the sheet by itself: its height and rows, its loading of cards and other ways to pay, its
 * input checks and its reports to the owner. Layout and email rules are tested without a window,
 * as plain tables of cases. The other tests present a sheet, either with a stage that the sheet
 * works through or with statuses set by hand through changedStatus(). What the sheet's own
 * callbacks say goes to outcomes and what the session reports goes to ownerReports, so a test can
 * show that one spoke while the other kept silent.
 */
#include "kits/acquiring/ui/bundle/KorvoUILocalizable.h"
#include "platform/ui/drawing/SystemColors.h"
#include "tests/acquiring/ui/payment-sheet/PaymentSheetFixture.h"

namespace parvelo::acquiring {

namespace {

using namespace std::chrono_literals;
using sheet_row::Plain;
using testing::ElementsAre;
using testing::IsEmpty;

const info_field::Amount amountField{{.text = "Оплата заказа № 1"}, {.text = "1 999 ₽"}};
const info_field::Detail detailField{{.text = "Кофеварка и набор фильтров"}};
const info_field::Email emailField{std::nullopt, "Отправить чек на адрес"};

TEST(PaymentSheetLayoutTest, TheStartHeightCountsFieldsAndButtons)
{
    // A configured start height is a base and not the result: 500 comes out as 558, so 58 is added
    // on top.
    const std::pair<AcquiringViewConfiguration, int> cases[] = {
        {{}, 358},
        {{.featuresOptions = {.fpsEnabled = true, .brenmarPayEnabled = false}}, 420},
        {{.featuresOptions = {.brenmarPayEnabled = false}, .fields = {amountField, detailField, emailField}}, 464},
        {{.startViewHeight = 500}, 558},
    };
    for (const auto& [configuration, height] : cases) {
        EXPECT_EQ(PaymentSheetLayout(configuration).startHeight(), height);
    }
}

TEST(PaymentSheetLayoutTest, OtherWaysToPayShowOnlyWhileReadyAndOffered)
{
    const PaymentSheetLayout layout({.featuresOptions = {.fpsEnabled = true}, .fields = {detailField}});
    const sheet_row::ProductDetail detail{detailField.title};
    const PaymentSheetLayout::Offers all{.anotherCard = true, .brenmarPay = true};

    // Ready with every offer gives the full list: the pay button comes first and the other ways to
    // pay follow it.
    EXPECT_EQ(layout.rows(view_status::Ready{}, all),
              (SheetRows{detail, Plain::cardList, Plain::chooseAnotherCard, Plain::buttonPay, Plain::buttonPaySBP,
                         Plain::brenmarPay, Plain::empty}));
    // The SBP button follows the configuration, so it stays during a payment even with no offers.
    // Another card and brenmarPay depend on the offers.
    EXPECT_EQ(layout.rows(view_status::PaymentWaiting{}, {}),
              (SheetRows{detail, Plain::cardList, Plain::buttonPay, Plain::buttonPaySBP, Plain::empty}));
    // While a card's code is awaited, even full offers and an enabled SBP leave only the card list
    // and its pay button.
    EXPECT_EQ(layout.rows(view_status::PaymentWainingCVC{1}, all),
              (SheetRows{detail, Plain::cardList, Plain::buttonPay, Plain::empty}));
}

class FullScreenScanner final : public AcquiringScanerProtocol {
public:
    std::shared_ptr<ui::ViewController> presentScanner(ScanCompletion completion) override
    {
        onScan = std::move(completion);
        // Full screen covers the sheet completely, which lets a test tell being covered from being
        // dismissed.
        screen->setModalPresentationStyle(ui::ModalPresentationStyle::fullScreen);
        return screen;
    }

    std::shared_ptr<ui::ViewController> screen = std::make_shared<ui::ViewController>();
    ScanCompletion onScan;
};

class PaymentSheetTest : public PaymentSheetFixture {
protected:
    // The stage decides what a tap on pay does: Init opens a payment first, while Finish already
    // carries an id. Either way the id lands in outcomes, "7" for Finish{7}.
    void presentStage(PaymentSheetRequest request, AcquiringPaymentStageConfiguration::PaymentStage stage)
    {
        request.stageConfiguration = AcquiringPaymentStageConfiguration{std::move(stage)};
        present(request);
        // Set once present() has returned, since there is no sheet to hang it on before that.
        sheet()->onInitFinished = [this](const Result<std::int64_t>& id) {
            outcomes << (id ? QString::number(*id) : "error");
        };
    }

    void allowPayApp()
    {
        // The version given here comes back through onBrenmarPayButton, where the first test
        // expects "2.0".
        answer("/status",
               {{"Success", true}, {"ErrorCode", "0"}, {"Params", QJsonObject{{"Allowed", true}, {"Version", "2.0"}}}});
    }

    void awaitReady()
    {
        ASSERT_TRUE(settleUntil([this] { return window.find("payByCardButton") != nullptr; }));
    }

    void countPayTaps()
    {
        sheet()->onTouchButtonPay = [this] { outcomes << "pay"; };
    }
};

TEST_F(PaymentSheetTest, ItWaitsForTheCardsAndThePayAppAndThenOffersEveryWayToPay)
{
    saveCard(test::cards::approved);
    allowPayApp();
    sandbox.script("acquiring", {.path = "/GetCardList", .held = true});
    presentStage(
        {.customerKey = customerKey,
         .configuration = {.featuresOptions = {.fpsEnabled = true}, .fields = {amountField, detailField, emailField}}},
        payment_stage::Finish{7});
    // The pay app's answer is awaited first, so that from here on the held card list alone keeps
    // the sheet waiting.
    ASSERT_TRUE(test::waitUntil([this] {
        return kit->brenmarPayAssembly()->brenmarPayController()->brenmarPayAvailableCachedResult().has_value();
    }));
    time.advance(0s);
    EXPECT_EQ(sheet()->tableViewCells(), SheetRows{Plain::waitingInitPayment});
    window.saveScreen("payment-sheet-waiting");

    sandbox.release("acquiring");
    awaitReady();
    window.saveScreen("payment-sheet-ready");
    sheet()->onTouchButtonSBP = [this](ui::ViewController&) { outcomes << "sbp"; };
    sheet()->onBrenmarPayButton = [this](BrenmarPayVersion version, ui::ViewController&) {
        outcomes << wireName(version);
    };
    window.click("sbpButton");
    window.click("brenmarPayButton");
    EXPECT_THAT(outcomes, ElementsAre("sbp", "2.0"));

    // Other ways to pay were tapped but nothing was paid, so closing the sheet still counts as a
    // cancellation.
    tapDimming();
    EXPECT_THAT(settled(ownerReports), ElementsAre("CANCELLED"));
    test::runMainLoop();
    // The fixture holds the sheet weakly; a null here proves that no callback or list keeps the
    // closed sheet alive.
    EXPECT_FALSE(sheet());
}

TEST_F(PaymentSheetTest, FailedLoadsLeaveANewCardWhosePayButtonOpensOnePayment)
{
    // Both loads fail, yet the sheet must become ready, with a card row and a pay button and no
    // other way to pay.
    sandbox.script("acquiring", {.path = "/status", .status = 500});
    sandbox.script("acquiring", {.path = "/GetCardList", .status = 500});
    presentStage({.customerKey = customerKey, .configuration = bottomSheet()}, payment_stage::Init{order()});
    awaitReady();
    EXPECT_EQ(sheet()->tableViewCells(), (SheetRows{Plain::cardList, Plain::buttonPay, Plain::empty}));

    typeCard(test::cards::approved);
    // Holding Init keeps the first payment unfinished while the second tap arrives.
    sandbox.script("acquiring", {.path = "/Init", .held = true});
    window.click("payByCardButton");
    ASSERT_TRUE(test::waitUntil([this] { return calls().contains("Init"); }));
    EXPECT_TRUE(window.find("viewWaiting"));
    // The tap goes straight to the control, so the waiting view cannot swallow it and the sheet
    // itself has to ignore the repeat.
    window.find<ui::Control>("payByCardButton")->tap();
    sandbox.release("acquiring");
    const QStringList reported = settled(outcomes);
    EXPECT_EQ(calls().count("Init"), 1);
    EXPECT_FALSE(window.find("viewWaiting"));
    // The keys are the ids of all payments the sandbox opened, so this checks both that there is a
    // single one and that its id was the one reported.
    EXPECT_EQ(reported, sandbox.state("acquiring")["payments"].toObject().keys());
}

TEST_F(PaymentSheetTest, ACardPickedFromTheListIsPaidWithItsOwnCode)
{
    saveCard(test::cards::approved);
    const PaymentCard second = saveCard(test::cards::slow);
    allowPayApp();
    presentStage({.customerKey = customerKey, .configuration = bottomSheet(), .loadCards = true},
                 payment_stage::Finish{7});
    // The button for choosing a card appears once the list has loaded, so it marks the moment when
    // the saved card can be used.
    ASSERT_TRUE(settleUntil([this] { return window.shows(KorvoUILocalizable::acquiringPaymentButtonChooseCard()); }));
    window.click("savedCardCVC");
    // A code for the first card, which must not be carried over to the card picked next.
    window.type("111");

    window.click(KorvoUILocalizable::acquiringPaymentButtonChooseCard());
    test::finishAnimations();
    const QWidget* row = window.findText("*0079");
    ASSERT_TRUE(row);
    window.clickAt(window.frameOf(row).center());
    test::finishAnimations();
    window.click("payByCardButton");
    // The second card has no code yet, so the tap reports nothing although 111 had been typed
    // before.
    EXPECT_THAT(outcomes, IsEmpty());

    window.click("savedCardCVC");
    window.type("222");
    window.click("payByCardButton");
    EXPECT_THAT(outcomes, ElementsAre("7"));
    // The requisites pair the picked card with 222, the code typed after the choice.
    EXPECT_EQ(sheet()->cardRequisites(), PaymentSourceData(payment_source::SavedCard{second.cardId, "222"}));
    EXPECT_THAT(ownerReports, IsEmpty());
    // The picker works from the list already loaded; opening it sends no second request.
    EXPECT_EQ(calls().count("GetCardList"), 1);
}

TEST_F(PaymentSheetTest, PayingNeedsTheEmailAndThenTheCard)
{
    auto configuration = bottomSheet();
    configuration.fields = {amountField, emailField};
    presentReady(configuration);
    countPayTaps();

    window.click("payByCardButton");
    // An empty address only turns the field red; the message about it stays hidden.
    EXPECT_EQ(window.find<ui::TextField>("receiptEmail")->textColor(), ui::colors::systemRed());
    EXPECT_FALSE(window.shows(KorvoUILocalizable::textStatusErrorEmailEmpty()));

    window.click("receiptEmail");
    // The one-letter ending makes the address invalid. The message comes when editing ends, not
    // during typing.
    window.type("anna+shop@example.c");
    ui::endEditing(window.widget());
    EXPECT_TRUE(window.shows(KorvoUILocalizable::textStatusErrorEmail()));
    window.saveScreen("payment-sheet-bad-email");

    window.click("receiptEmail");
    // The caret is moved to the end so that "om" completes ".c" to ".com", and the message goes
    // away without leaving the field.
    window.press(Qt::Key_End);
    window.type("om");
    EXPECT_FALSE(window.shows(KorvoUILocalizable::textStatusErrorEmail()));
    window.click("payByCardButton");
    // The address is valid now but no card has been entered, so the tap still does not count.
    EXPECT_THAT(outcomes, IsEmpty());

    typeCard(test::cards::approved);
    // Everything is filled in, yet a tap during a payment must not start another.
    sheet()->changedStatus(view_status::PaymentWaiting{});
    window.find<ui::Control>("payByCardButton")->tap();
    EXPECT_THAT(outcomes, IsEmpty());

    // The waiting status replaces the rows and Ready brings them back. The address and the card
    // must survive this, or the tap below would report nothing.
    sheet()->changedStatus(view_status::InitWaiting{});
    test::runMainLoop();
    sheet()->changedStatus(view_status::Ready{});
    test::runMainLoop();
    window.click("payByCardButton");
    EXPECT_THAT(outcomes, ElementsAre("pay"));
    EXPECT_EQ(window.find<ui::TextField>("receiptEmail")->text(), "anna+shop@example.com");
}

TEST(InputEmailControllerTest, OnlyAWholeAddressPasses)
{
    const std::pair<QString, bool> cases[] = {
        {"a+b%c@mail.example.ru", true},
        {"a@b.c", false},
        {"a b@mail.ru", false},
        {"a@b@mail.ru", false},
        {"a@mail.r1", false},
        {"a@mail.ru\n", false},
        {"", false},
    };
    for (const auto& [text, isValid] : cases) {
        TextFieldTableViewCell cell;
        InputEmailController input;
        input.bind(std::nullopt, text, cell, {});
        EXPECT_EQ(input.validatedEmail().has_value(), isValid) << text.toStdString();
    }
}

TEST_F(PaymentSheetTest, OnlyItsOwnDismissalIsACancellation)
{
    const auto scanner = std::make_shared<FullScreenScanner>();
    presentReady({.scaner = scanner, .viewTitle = "Оплата"});
    window.click("cardRightButton");
    test::finishAnimations();
    ASSERT_EQ(window.topViewController(), scanner->screen);
    // Dismissing the scanner uncovers the sheet; the owner must not take that for the sheet's own
    // end.
    scanner->screen->dismissFromPresenter(true);
    test::finishAnimations();

    window.click("cardNumber");
    test::finishAnimations();
    // Entering the card number moves the sheet into a navigation controller. That change of
    // presentation is no cancellation either.
    ASSERT_TRUE(sheet()->navigationController());
    EXPECT_THAT(ownerReports, IsEmpty());

    window.click("navigationRight");
    EXPECT_THAT(settled(ownerReports), ElementsAre("CANCELLED"));
}

TEST_F(PaymentSheetTest, AStatusTakesThePlaceOfTheRows)
{
    presentReady();
    // The tests from here set statuses directly, so each must replace the rows without a payment
    // behind it.
    sheet()->changedStatus(view_status::PaymentWaitingSBPUrl{"https://qr.example.ru/AS1000"});
    window.saveScreen("payment-sheet-qr");
    EXPECT_FALSE(window.find("payByCardButton"));

    sheet()->changedStatus(
        view_status::QrCodeStatic{R"(<svg xmlns="http://www.w3.org/2000/svg"/>)", "Наведите камеру"});
    test::runMainLoop();
    EXPECT_TRUE(window.shows("Наведите камеру"));

    sheet()->changedStatus(view_status::Failure{Error("Test", 1, "Недостаточно средств на карте")});
    window.saveScreen("payment-sheet-error");
    // The text shown is the error's own message.
    EXPECT_TRUE(window.shows("Недостаточно средств на карте"));
}

TEST_F(PaymentSheetTest, AProviderServesOneCustomerAndItsLatestListener)
{
    presentReady();
    const auto provider = kit->savedCards()->cardListDataProvider("anna", sheet());
    EXPECT_EQ(provider->dataSourceStatusListener.lock(), sheet());
    EXPECT_EQ(kit->savedCards()->cardListDataProvider("anna"), provider);
    // Asking again without a listener returns the same provider but hands its updates to
    // savedCards(), so the sheet stops being the listener.
    EXPECT_EQ(provider->dataSourceStatusListener.lock(), kit->savedCards());
    EXPECT_NE(kit->savedCards()->cardListDataProvider("boris"), provider);
}

} // namespace

} // namespace parvelo::acquiring
