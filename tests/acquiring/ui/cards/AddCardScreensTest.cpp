/*
 * Runs the sheet for adding a card and the screen for confirming a random amount in a hosted
 * window, with the delegate and the scanner replaced by recorders. Both recorders keep the
 * completion they are given, so a request or a scan stays open until the test answers it.
 * Animations and focus changes are finished by hand between the steps, because the next click or
 * key depends on them.
 */
#include "kits/acquiring/ui/cards/add-card/AddNewCardViewController.h"
#include "kits/acquiring/ui/cards/add-card/RandomAmounCheckingViewController.h"
#include "kits/acquiring/ui/presentation/pop-up/PullUpPresentationController.h"
#include "tests/support/HostWindow.h"
#include "tests/support/ManualTime.h"
#include <gtest/gtest.h>

namespace parvelo::acquiring {

namespace {

using namespace std::chrono_literals;
using AddResult = Result<std::optional<PaymentCard>>;

class CardsDelegate final : public AcquiringCardListDataSourceDelegate {
public:
    std::shared_ptr<CardListDataProvider> cardListDataProvider() const override { return nullptr; }

    void addCard(const QString& number, const QString& expDate, const QString& cvc, std::shared_ptr<AcquiringView>,
                 std::shared_ptr<AcquiringAlertViewProtocol>,
                 Completion<std::optional<PaymentCard>> completeHandler) override
    {
        // Only records the call; the sheet keeps waiting until a test calls the stored handler.
        requests.append(number + ' ' + expDate + ' ' + cvc);
        complete = std::move(completeHandler);
    }

    QStringList requests;
    Completion<std::optional<PaymentCard>> complete;
};

class Scanner final : public AcquiringScanerProtocol {
public:
    std::shared_ptr<ui::ViewController> presentScanner(ScanCompletion completion) override
    {
        complete = std::move(completion);
        return screen;
    }

    // One screen is handed out for every scan, so a test can recognise it by identity.
    std::shared_ptr<ui::ViewController> screen = std::make_shared<ui::ViewController>();
    ScanCompletion complete;
};

class AddCardScreensTest : public testing::Test {
protected:
    void showAddCard()
    {
        const auto sheet = std::make_shared<AddNewCardViewController>();
        sheet->cardListDataSourceDelegate = delegate;
        sheet->scanerDataSource = scanner;
        sheet->completeHandler = [this](const AddResult& result) {
            // Checked inside the handler, because the order matters: the sheet has to be gone
            // before its result is reported.
            EXPECT_EQ(window.topViewController(), window.rootViewController());
            results.push_back(result);
        };
        // Done before presenting, so that the sheet comes up with this presentation.
        PullUpPresentationController::install(*sheet);
        window.present(sheet);
    }

    void typeCard(const QString& cvc)
    {
        window.click("cardNumber");
        for (const QString& part : {QString("4111111111111111"), QString("1230"), cvc}) {
            window.type(part);
            // Gives the focus time to reach the next field, which the next part is typed into
            // without a click.
            time.advance(1s);
        }
    }

    void confirm()
    {
        window.click("Добавить");
        test::finishAnimations();
    }

    test::ManualTime time;
    test::HostWindow window;
    std::shared_ptr<CardsDelegate> delegate = std::make_shared<CardsDelegate>();
    std::shared_ptr<Scanner> scanner = std::make_shared<Scanner>();
    std::vector<AddResult> results;
};

TEST_F(AddCardScreensTest, HandsOnAValidCardOnceAndReportsAfterClosing)
{
    showAddCard();
    window.saveScreen("acquiring-add-card-empty");
    // Two CVC digits are not enough, so confirming must not reach the delegate.
    typeCard("12");
    confirm();
    EXPECT_EQ(delegate->requests, QStringList());

    // The focus is still in the CVC field, and this digit makes it complete.
    window.type("3");
    window.saveScreen("acquiring-add-card");
    confirm();
    EXPECT_NE(window.find("viewWaiting"), nullptr);
    window.saveScreen("acquiring-add-card-waiting");
    // Brings the field and its button back while the first request is still open. The second
    // confirmation must not send the card again.
    window.find<ui::TextField>("cardCVC")->becomeFirstResponder();
    confirm();
    ASSERT_EQ(delegate->requests, QStringList{"4111111111111111 1230 123"});

    // Only this answer ends the waiting and lets the sheet close.
    delegate->complete(PaymentCard{.pan = "411111******1111", .cardId = "7"});
    test::finishAnimations();
    ASSERT_EQ(results.size(), 1U);
    EXPECT_EQ(results.front().value().value().cardId, "7");
}

TEST_F(AddCardScreensTest, FailsInsteadOfWaitingWhenNobodyCanAddTheCard)
{
    showAddCard();
    // Releases the fixture's delegate while the sheet is already on screen. The sheet must notice
    // this on confirming and report an error, since no completion would ever come.
    delegate.reset();
    typeCard("123");
    confirm();
    ASSERT_EQ(results.size(), 1U);
    EXPECT_TRUE(results.front().error().is(AddNewCardError::noCardListDelegate));
}

TEST_F(AddCardScreensTest, FillsInWhatTheScannerRead)
{
    window.resize(test::desktopSize);
    showAddCard();
    window.click("cardRightButton");
    test::finishAnimations();
    ASSERT_EQ(window.topViewController(), scanner->screen);

    // The scanner's screen is closed first and the result delivered afterwards, so the sheet is on
    // top again when its fields are filled.
    scanner->screen->dismissFromPresenter(false);
    scanner->complete("4111111111111111", 12, 30);
    time.advance(1s);
    EXPECT_TRUE(window.shows("*1111"));
    window.saveScreen("acquiring-add-card-desktop");
}

TEST_F(AddCardScreensTest, RandomAmountConfirmsOnlyAPositiveNumberThatIsStillThere)
{
    const auto screen = std::make_shared<RandomAmounCheckingViewController>();
    std::vector<Decimal> amounts;
    screen->completeHandler = [&](const Decimal& amount) { amounts.push_back(amount); };
    window.presentInNavigation(screen);

    // The first two are numbers but not positive, and the last two are not numbers at all.
    for (const QString text : {"0", "0,00", "1,2,3", ","}) {
        window.type(text);
        confirm();
        // Selects the rejected text so that the next one replaces it.
        window.press(Qt::Key_A, Qt::ControlModifier);
    }
    window.type("1");
    // The field held a valid amount for a moment. Confirming after the deletion must go by the
    // empty field and not by the remembered 1.
    window.press(Qt::Key_Backspace);
    confirm();
    EXPECT_TRUE(amounts.empty());

    window.type("0,29");
    window.saveScreen("acquiring-random-amount");
    confirm();
    // The amount has to be exact: 0.29 * 100 in binary floating point falls just below 29 and
    // would be cut to 28.
    EXPECT_EQ(amounts, std::vector{Decimal::fromKopecks(29)});
}

} // namespace

} // namespace parvelo::acquiring
