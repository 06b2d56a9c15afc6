/*
 * Opens the sheets that end or interrupt a payment, and checks their words, their pictures, their
 * place in the window and which taps end them. A test prepares the flow, starts a coordinator,
 * taps a button by its text or object name, and reads the results that the coordinator has
 * reported; while that list is empty, the sheet has not ended. Links go to a recording opener
 * instead of a browser, so a test can compare the addresses that were asked for. Where a test
 * changes the configuration, it does so before `prepareFlow`.
 */
#include "ParveloSDK/Services/Orders/BRKOrderServiceError.h"
#include "ParveloSDK/Theme/L10n.h"
#include "ParveloSDK/Theme/SDKImages.h"
#include "ParveloSDK/Workflows/Auth/AuthErrorCoordinator.h"
#include "ParveloSDK/Workflows/Errors/SDKUnavailableErrorCoordinator.h"
#include "ParveloSDK/Workflows/Errors/SomethingWrongCoordinator.h"
#include "ParveloSDK/Workflows/Errors/TerminalErrorCoordinator.h"
#include "ParveloSDK/Workflows/Payment/PaymentFailure/NoMoneyCoordinator.h"
#include "ParveloSDK/Workflows/Payment/PaymentFailure/PaymentOpenCoordinator.h"
#include "ParveloSDK/Workflows/Payment/PaymentFailure/PaymentsUncheckedCoordinator.h"
#include "ParveloSDK/Workflows/Payment/PaymentFailure/WithTheBankCoordinator.h"
#include "ParveloSDK/Workflows/Payment/PaymentResult/PaymentResultCoordinator.h"
#include "kits/design/images/ImageBinding.h"
#include "platform/core/TransportError.h"
#include "platform/ui/controls/ImageView.h"
#include "tests/support/RecordingUrlOpener.h"
#include "tests/support/Wait.h"
#include "tests/workflows/payment/PaymentFixture.h"

#include <QJsonArray>
#include <gtest/gtest.h>

namespace parvelo::test {

namespace {

class ClosingSheetsTest : public PaymentFixture {
protected:
    using Mode = PaymentResultCoordinator::Mode;

    // Without an error the sheet shows `errorText` alone, which the table of sheets below relies
    // on; with one, a line with the error's code chain follows the text.
    Results<SomethingWrongCoordinator> showSomethingWrong(std::optional<Error> error = std::nullopt)
    {
        return start(
            std::make_shared<SomethingWrongCoordinator>(std::move(error), SomethingWrongSource::schedule, di()));
    }

    // Its `schemes` decide which addresses it takes. Clearing them stands for a desktop without a
    // browser; adding to them lets a test show that a link was held back before it came here.
    RecordingUrlOpener opener;
};

TEST_F(ClosingSheetsTest, SomethingWrongShowsTheCodeChainAndStaysForTheSupportChat)
{
    prepareFlow();
    const BRKOrderServiceError error(BRKOrderServiceErrorCode::networking,
                                     TransportError{TransportErrorCode::timedOut});
    const auto results = showSomethingWrong(error);
    ASSERT_TRUE(waitForSheet(L10n::errorText() + '\n' + L10n::commonErrorCode(error.chainCode())));
    host.saveScreen("something-wrong");
    // The source that the coordinator got as `schedule` is reported under the name
    // `payment_schedule`.
    EXPECT_EQ(events("Error_Screen_Shown").at(0)["Source"], "payment_schedule");

    tap(L10n::errorCallSupport());
    EXPECT_EQ(opener.opened, QList{QUrl(sandbox.url("configuration", "/placeholder.html?support"))});
    EXPECT_EQ(events("SDK_Closed").at(0)["Call_Support"], "true");
    // The support button reports and opens the chat but gives no result, so the customer can still
    // try again afterwards.
    EXPECT_TRUE(results->empty());

    tap(L10n::errorTryAgain());
    EXPECT_EQ(resultOf(results), SomethingWrongCoordinatorResult::retry);
}

// The sheet that cannot begin a payment, as the earlier ones could not be checked, sends the customer to the support
// team: it offers the way there, and stays for the shop.
TEST_F(ClosingSheetsTest, UncheckedPaymentsOfferTheSupportChatThatTheTextNames)
{
    prepareFlow();
    const auto results = start(std::make_shared<PaymentsUncheckedCoordinator>(di()));
    ASSERT_TRUE(waitForSheet(L10n::paymentsUncheckedText()));
    // Checks the wording itself: the button for the chat fits this sheet only as long as its text
    // names the support team.
    ASSERT_TRUE(L10n::paymentsUncheckedText().contains("поддержку"));
    host.saveScreen("payments-unchecked");

    tap(L10n::errorCallSupport());
    EXPECT_EQ(opener.opened, QList{QUrl(sandbox.url("configuration", "/placeholder.html?support"))});
    EXPECT_TRUE(results->empty());
    tap(L10n::returnToPartner());
    EXPECT_EQ(results->size(), 1U);
}

// A desktop without a browser opens no chat: each sheet that offers it then says where the chat is, stays, and its
// other button still works.
TEST_F(ClosingSheetsTest, SheetsTellWhereTheSupportChatIsWhereNothingOpensIt)
{
    // The coordinators have different result types, so each row hides its own behind a plain yes
    // or no, and one loop can serve them all.
    struct Sheet {
        const char* name;
        /// Starts the sheet and gives whether it has ended.
        std::function<std::function<bool()>()> start;
        QString text;
        QString otherButton;
    };
    // Keeps its own copy of the handle to the results, as the inner lambda is called after `start`
    // has returned.
    const auto ended = [](const auto& results) { return [results] { return results->size() == 1U; }; };
    // Nothing is started here. The lambdas run in the loop, after `prepareFlow` and with the
    // opener already emptied of schemes, and may capture by reference because the table does not
    // outlive the test.
    const std::vector<Sheet> sheets{
        {"payments-unchecked", [&] { return ended(start(std::make_shared<PaymentsUncheckedCoordinator>(di()))); },
         L10n::paymentsUncheckedText(), L10n::returnToPartner()},
        {"something-wrong", [&] { return ended(showSomethingWrong()); }, L10n::errorText(), L10n::errorTryAgain()},
        {"terminal-error", [&] { return ended(start(std::make_shared<TerminalErrorCoordinator>(std::nullopt, di()))); },
         L10n::errorText(), L10n::returnToPartner()},
        {"sign-in-error",
         [&] { return ended(start(std::make_shared<AuthErrorCoordinator>(std::nullopt, std::nullopt, di()))); },
         L10n::errorAuthText(), L10n::errorAuthNewNumber()},
    };
    prepareFlow();
    opener.schemes.clear();
    const QString address = sandbox.url("configuration", "/placeholder.html?support");
    for (const auto& sheet : sheets) {
        SCOPED_TRACE(sheet.name);
        const auto hasEnded = sheet.start();
        ASSERT_TRUE(waitForSheet(sheet.text));
        // Checked before the tap, so that the words found after it can only have come from the
        // tap.
        ASSERT_FALSE(host.shows(L10n::supportChatUnopened(address)));

        tap(L10n::errorCallSupport());
        // The sheet keeps its own text and adds the address after an empty line, so the customer
        // loses nothing of what was said before.
        EXPECT_TRUE(waitUntil([&] { return host.shows(sheet.text + "\n\n" + L10n::supportChatUnopened(address)); }));
        host.saveScreen(QString(sheet.name) + "-no-browser");
        EXPECT_FALSE(hasEnded());

        tap(sheet.otherButton);
        EXPECT_TRUE(waitFor(hasEnded));
    }
    EXPECT_TRUE(opener.opened.isEmpty());
}

// A payment that waits for the bank is no error: its sheets show a card that waits, not the declined card with its red
// mark, which a decline keeps.
TEST_F(ClosingSheetsTest, SheetsOfAPaymentThatWaitsForTheBankShowAWaitNotAnError)
{
    prepareFlow();
    const QString paymentId = "7001";
    const std::optional<Seconds> timeLeft = std::chrono::minutes(3);
    // Finds the image view anew at each call, because every sheet started below brings its own.
    const auto picture = [this] { return host.find<ui::ImageView>("sheetImage")->image(); };

    start(std::make_shared<WithTheBankCoordinator>(di(), paymentId, timeLeft));
    // The minutes shown depend on the request timeout as well as on the three minutes left, so the
    // expected text is computed with the same function and not written out.
    ASSERT_TRUE(
        waitForSheet(L10n::withTheBankText(withTheBankMinutes(*timeLeft, di()->settings().requestTimeout).value())));
    host.saveScreen("with-the-bank");
    EXPECT_EQ(picture(), SDKImages::paymentWaiting());
    tap(L10n::returnToPartner());

    start(std::make_shared<PaymentOpenCoordinator>(di()));
    ASSERT_TRUE(waitForSheet(L10n::paymentOpenText()));
    host.saveScreen("payment-open");
    EXPECT_EQ(picture(), SDKImages::paymentWaiting());
    tap(L10n::returnToPartner());

    start(std::make_shared<NoMoneyCoordinator>(di()));
    ASSERT_TRUE(waitForSheet(L10n::errorNoMoneyText()));
    // A null picture would also differ from the waiting one, so without this wait the last check
    // could pass before any picture had come.
    ASSERT_TRUE(waitFor([&] { return !picture().isNull(); }));
    EXPECT_NE(picture(), SDKImages::paymentWaiting());
}

TEST_F(ClosingSheetsTest, LinksToLocalFilesAreNotOpened)
{
    // The opener is told to accept `file` addresses as well, so that an empty list at the end
    // shows that the links were stopped before they reached it.
    opener.schemes << "file"
                   << "";
    // One link names a local file by its scheme, the other is a bare path; neither may be opened.
    overrideConfig({{"supportChat", "file:///etc/passwd"}, {"parveloUrl", "/usr/bin/xterm"}});
    prepareFlow();

    const auto terminal = start(std::make_shared<TerminalErrorCoordinator>(std::nullopt, di()));
    EXPECT_TRUE(host.findText(L10n::errorText()));
    tap(L10n::errorCallSupport());
    tap(L10n::returnToPartner());
    EXPECT_EQ(terminal->size(), 1U);

    const auto paid = start(std::make_shared<PaymentResultCoordinator>(di(), Mode::paymentSuccess));
    tap(L10n::installParvelo());
    // The button still ends the sheet with its usual result, although its link is not followed.
    EXPECT_EQ(resultOf(paid), PaymentResultCoordinatorResult::appStoreRequested);
    EXPECT_TRUE(opener.opened.isEmpty());
}

TEST_F(ClosingSheetsTest, ReturnRightAfterTheResultAppearsWorksItsMainButton)
{
    prepareFlow();
    const auto paid = start(std::make_shared<PaymentResultCoordinator>(di(), Mode::paymentSuccess));
    // Pressed without a wait for the sheet to settle, so the key has to find the main button from
    // the start.
    host.press(Qt::Key_Return);
    EXPECT_EQ(resultOf(paid), PaymentResultCoordinatorResult::appStoreRequested) << "The partner makes it the main one";
    EXPECT_EQ(opener.opened.size(), 1);
}

TEST_F(ClosingSheetsTest, TheMainButtonKeepsItsPlaceWithoutASecondOne)
{
    prepareFlow();
    showSomethingWrong();
    const QRect place = host.frameOf(host.find("primaryAction"));
    // The button leaves 42 free on each side: in a window 390 wide it would be 390 - 84 = 306
    // wide.
    EXPECT_EQ(place.size(), QSize(phoneSize.width() - 2 * 42, 56));
    // `place` is a copy of the frame, so it outlives this sheet, which has two buttons, and serves
    // as the measure for the next one, which has one.
    swipeAway();

    const auto results = start(std::make_shared<SDKUnavailableErrorCoordinator>(di()));
    ASSERT_TRUE(waitForSheet(L10n::parveloNotAvailable()));
    host.saveScreen("sdk-unavailable");
    EXPECT_FALSE(host.find("secondaryAction"));
    EXPECT_EQ(host.frameOf(host.find("primaryAction")), place);

    tap(L10n::commonClose());
    EXPECT_EQ(results->size(), 1U);
    EXPECT_EQ(events("SDK_Closed").at(0)["Screen"], "parvelo_not_available");
}

TEST_F(ClosingSheetsTest, InALowWindowThePictureShrinksAndTheTextsStayWhole)
{
    prepareFlow();
    host.resize({390, 440});
    showSomethingWrong();
    ASSERT_TRUE(waitForSheet(L10n::errorTitle()));

    const QWidget* text = host.find("sheetText");
    // `geometry` is given in the parent's coordinates, and so is the parent's `rect`; a text that
    // was cut off would stick out of it.
    EXPECT_TRUE(text->parentWidget()->rect().contains(text->geometry()));
    // The text and the button may have different parents, so their places are compared as
    // `frameOf` gives them.
    EXPECT_LT(host.frameOf(text).bottom(), host.frameOf(host.find("primaryAction")).top());
}

TEST_F(ClosingSheetsTest, InTheSmallestWindowsTheSuccessPictureKeepsASizeThatCanBeSeen)
{
    prepareFlow();
    for (const QSize size : {QSize(320, 568), QSize(568, 320)}) {
        host.resize(size);
        const auto results = start(std::make_shared<PaymentResultCoordinator>(di(), Mode::paymentSuccess));
        ASSERT_TRUE(waitForSheet(L10n::orderPaidTitle()));
        host.saveScreen(QString("payment-success-%1x%2").arg(size.width()).arg(size.height()));

        const QRect picture = host.frameOf(host.find("sheetImage"));
        // The picture may shrink with the window, but not below 64, even where the window is only
        // 320 high.
        EXPECT_GE(picture.height(), 64) << size.width() << "x" << size.height();
        EXPECT_LT(picture.bottom(), host.frameOf(host.find("primaryAction")).top());

        // Where the window is too low for the whole sheet, the rest is scrolled to.
        tap(L10n::returnToPartner());
        EXPECT_EQ(resultOf(results), PaymentResultCoordinatorResult::closed);
    }
}

TEST_F(ClosingSheetsTest, ThePartnerWordsThePendingSheetAndChoosesItsMainButton)
{
    prepareFlow();
    const auto results = start(std::make_shared<PaymentResultCoordinator>(di(), Mode::paymentPending));
    // These words come from the partner's configuration; the next test shows the sheet's own
    // title, which stands where no entry fits.
    ASSERT_TRUE(waitForSheet("Платёж обрабатывается"));
    host.saveScreen("payment-pending");

    // Tapped by object name, because the configuration decides what the main button does: here it
    // opens the app's page, in the next test it closes the sheet.
    tap("primaryAction");
    EXPECT_EQ(resultOf(results), PaymentResultCoordinatorResult::appStoreRequested);
    EXPECT_EQ(opener.opened, QList{QUrl(sandbox.url("configuration", "/placeholder.html?app"))});
}

TEST_F(ClosingSheetsTest, WithoutAPayEntryThePendingSheetHasItsOwnTextsAndNoPicture)
{
    // The only entry is for the `attach` flow, so none fits a payment, and its title, text and
    // icon must not be borrowed.
    const QJsonObject attach{{"partnersFlow", "attach"}, {"iconName", "a.png"}, {"title", "a"}, {"text", "a"}};
    overrideConfig({{"PendingScreen", QJsonArray{attach}}, {"installParveloMainButton", false}});
    prepareFlow();
    const auto results = start(std::make_shared<PaymentResultCoordinator>(di(), Mode::paymentPending));
    EXPECT_TRUE(host.shows(L10n::orderPrepaidTitle()));
    // Asks for the binding and not for the picture, since a picture still on its way would be
    // missing as well.
    EXPECT_FALSE(design::boundResolver(*host.find<ui::ImageView>("sheetImage")));

    tap("primaryAction");
    EXPECT_EQ(resultOf(results), PaymentResultCoordinatorResult::closed);
    EXPECT_TRUE(opener.opened.isEmpty());
}

} // namespace

} // namespace parvelo::test
