/*
 * Runs whole payments from the sheet against the sandbox: the card is read from the sheet, the
 * payment is opened with Init and finished with FinishAuthorize, sometimes with a challenge page
 * between that and the outcome. The payment's own completion writes to outcomes, while the
 * session's report to the owner goes to ownerReports. Many tests hold a request, close the sheet
 * at that point and then release it, because the result depends on how far the payment had got.
 * The wallet tests at the end pay without the sheet's card and report only after the wallet has
 * closed.
 */
#include "kits/acquiring/ui/bundle/KorvoUILocalizable.h"
#include "kits/acquiring/ui/payment-sheet/AcquiringUIError.h"
#include "tests/acquiring/ui/payment-sheet/PaymentSheetFixture.h"

namespace parvelo::acquiring {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SheetPaymentTest : public PaymentSheetFixture {
protected:
    void startPayment(const PaymentInitData& data = order())
    {
        kit->cardPayment().startPayment(data, recordingInto(outcomes));
    }

    void payWith(const QString& number)
    {
        // The card must be in the sheet before the payment starts, as startPayment() passes only
        // the order.
        presentReady();
        typeCard(number);
        startPayment();
    }

    void closeSheet()
    {
        kit->session().closeSheet({});
        test::finishAnimations();
    }

    // Builds the same text as recordingInto(), so an expected error can be compared with a logged
    // one.
    static QString codeOf(AcquiringUIError error) { return QString("error %1").arg(Error(error).code()); }
};

TEST_F(SheetPaymentTest, TheCardThatShowedIsPaidWithItsReceipt)
{
    // Two cards are saved so that paying with the wrong one would show: the list is scrolled to
    // the second, and its code is typed there.
    saveCard(test::cards::noMoney);
    const PaymentCard chosen = saveCard(test::cards::approved);
    auto configuration = bottomSheet();
    configuration.fields = {info_field::Email{"anna@example.com", "Чек"}};
    present({.customerKey = customerKey, .configuration = configuration, .loadCards = true});
    sheet()->changedStatus(view_status::Ready{});
    ASSERT_TRUE(settleUntil([this] { return window.find("savedCardCVC") != nullptr; }));
    sheet()->cardListController().scrollToCard(chosen.cardId);
    window.click("savedCardCVC");
    window.type("123");

    PaymentInitData recurrent = order();
    recurrent.savingAsParentPayment = true;
    startPayment(recurrent);
    // The waiting text has to appear at once, before any answer from the sandbox is processed.
    EXPECT_TRUE(window.shows(KorvoUILocalizable::textStatusWaitingInitPayment()));
    EXPECT_THAT(settled(outcomes), ElementsAre("CONFIRMED"));
    EXPECT_EQ(lastRequest("/FinishAuthorize")["InfoEmail"], "anna@example.com");
    EXPECT_EQ(charges(), 1);
}

TEST_F(SheetPaymentTest, WithoutACardOrASheetNothingIsFinished)
{
    presentReady();
    startPayment();
    // The sheet is there but holds no card. The payment had been opened by then, which is why the
    // later wait counts two Init requests.
    EXPECT_THAT(settled(outcomes), ElementsAre(codeOf(AcquiringUIError::noCardData)));
    closeSheet();

    // The sheet goes while the payment is being opened.
    sandbox.script("acquiring", {.path = "/Init", .held = true});
    payWith(test::cards::approved);
    ASSERT_TRUE(sandbox.waitForRequests("acquiring", "/Init", 2));
    // The sheet closes while Init is held, so when the answer comes there is no card to read and
    // FinishAuthorize is never sent.
    tapDimming();
    sandbox.release("acquiring");
    EXPECT_THAT(settled(outcomes), ElementsAre(codeOf(AcquiringUIError::noSheet)));
    EXPECT_THAT(calls(), ElementsAre("Init", "Init"));
}

TEST_F(SheetPaymentTest, ASheetClosedWhileMoneyMayMoveIsNoCancellation)
{
    sandbox.script("acquiring", {.path = "/FinishAuthorize", .held = true});
    payWith(test::cards::approved);
    // From this request on the card may be charged, so closing the sheet can no longer be called a
    // cancellation.
    ASSERT_TRUE(sandbox.waitForRequests("acquiring", "/FinishAuthorize", 1));
    tapDimming();
    test::finishAnimations();
    EXPECT_TRUE(isHostBare());
    EXPECT_THAT(ownerReports, IsEmpty());

    sandbox.release("acquiring");
    // The payment goes on without its sheet and its real result still reaches the completion.
    EXPECT_THAT(settled(outcomes), ElementsAre("CONFIRMED"));
    EXPECT_THAT(ownerReports, IsEmpty());
    EXPECT_EQ(charges(), 1);
}

TEST_F(SheetPaymentTest, ASheetClosedWhileThePaymentOpensCancelsItForGood)
{
    sandbox.script("acquiring", {.path = "/Init", .held = true});
    payWith(test::cards::approved);
    ASSERT_TRUE(sandbox.waitForRequests("acquiring", "/Init", 1));
    tapDimming();
    // Nothing has been finished yet, so the owner hears of the cancellation at once, without
    // waiting for the held Init.
    EXPECT_THAT(settled(ownerReports), ElementsAre("CANCELLED"));

    // The owner offers to pay again on a new sheet before the first payment has been opened.
    presentReady();
    // The new sheet has a complete card on purpose: the old payment must not pick it up when its
    // Init is answered at last.
    typeCard(test::cards::approved);
    sandbox.release("acquiring");
    EXPECT_THAT(settled(outcomes), ElementsAre(codeOf(AcquiringUIError::noSheet)));
    // The first report was drained above, so an entry here would be a second one for the same
    // payment.
    EXPECT_THAT(ownerReports, IsEmpty());
    EXPECT_THAT(calls(), ElementsAre("Init"));
    EXPECT_EQ(charges(), 0);
}

TEST_F(SheetPaymentTest, Error106RestartsOnceAndOnlyWithStoredData)
{
    answer("/FinishAuthorize", {{"Success", false}, {"ErrorCode", "106"}}, test::SandboxScript::always);
    presentReady();
    typeCard(test::cards::approved);
    // With a payment id configured no Init is sent. No init data is stored either, so there is
    // nothing to restart from and 106 is reported straight away.
    kit->session().acquiringConfiguration = AcquiringConfiguration{AcquiringConfiguration::PaymentId{7}};
    startPayment();
    EXPECT_THAT(settled(outcomes), ElementsAre("error 106"));
    EXPECT_THAT(calls(), ElementsAre("FinishAuthorize"));

    kit->session().acquiringConfiguration.reset();
    // Stored data allows a restart. The answer is always 106, so the calls show one new Init and
    // FinishAuthorize before the error is handed on.
    kit->session().startPaymentInitData = order();
    startPayment();
    EXPECT_THAT(settled(outcomes), ElementsAre("error 106"));
    // The first call belongs to the round above and is skipped.
    EXPECT_THAT(calls().mid(1), ElementsAre("Init", "FinishAuthorize", "Init", "FinishAuthorize"));
}

TEST_F(SheetPaymentTest, AChallengeThatFailsWith106IsNotPaidAgain)
{
    // Init data is stored so that a restart would be possible; the single Init shows that a 106
    // after the challenge does not cause one.
    kit->session().startPaymentInitData = order();
    answer("/rest/Submit3DSAuthorization", {{"Success", false}, {"ErrorCode", "106"}});
    payWith(test::cards::challengeV1);
    passChallenge();
    EXPECT_THAT(settled(outcomes), ElementsAre("error 106"));
    EXPECT_EQ(calls().count("Init"), 1);
}

TEST_F(SheetPaymentTest, AChallengeThatCannotBeShownEndsThePayment)
{
    const QJsonObject checking{{"Success", true}, {"ErrorCode", "0"}, {"Status", "3DS_CHECKING"}};
    // Three ways a challenge cannot start: an address that is no URL, a set of fields without any
    // page address, and no challenge fields at all.
    const QJsonObject challenges[] = {
        {{"ACSUrl", "no address"}, {"PaReq", "p"}, {"MD", "m"}},
        {{"AcsSignedContent", "s"}, {"AcsTransId", "a"}, {"TdsServerTransId", "t"}, {"AcsReferenceNumber", "r"}},
        {},
    };
    presentReady();
    typeCard(test::cards::approved);
    for (QJsonObject challenge : challenges) {
        // Each reply gets the same successful 3DS_CHECKING frame, so the challenge fields are the
        // only difference.
        for (const QString& key : checking.keys()) {
            challenge[key] = checking[key];
        }
        answer("/FinishAuthorize", challenge);
        startPayment();
        // The codes differ by cause, so the test asks just for one error per payment.
        EXPECT_THAT(settled(outcomes),
                    ElementsAre(testing::Truly([](const QString& end) { return end.startsWith("error"); })));
        // The sheet stays on top, which lets the next pass pay again with the card already typed.
        EXPECT_EQ(window.topViewController(), sheet());
    }

    const std::weak_ptr<ITDSController> tdsController = kit->tdsController();
    kit.reset();
    // A failed challenge must leave nothing behind that still owns the controller once the kit is
    // gone.
    EXPECT_TRUE(test::waitUntil([&] { return tdsController.expired(); }));
}

TEST_F(SheetPaymentTest, OnlyTheAcquirersOwnPageEndsAChallenge)
{
    payWith(test::cards::challengeV1);
    awaitPageWith("#code");
    const QString callback = sandbox.url("acquiring", "/rest/Submit3DSAuthorization");
    // The page claims success and names the callback address as its base; the address it is loaded
    // from carries the callback again in its query. Neither may count as the acquirer's answer.
    const QString forgery = R"(<base href="%1"><pre id="forged">{"Success":true,"ErrorCode":"0","OrderId":"1",)"
                            R"("PaymentId":"1","Amount":1,"Status":"CONFIRMED"}</pre>)";
    sandbox.script("mirror",
                   {.status = 200, .headers = {{"Content-Type", "text/html"}}, .body = forgery.arg(callback).toUtf8()});
    runOnPage(QString("location = '%1'").arg(sandbox.url("mirror", "/?next=" + callback)));
    awaitPageWith("#forged");
    // The forged page has fully loaded by now, so a payment ended by it would already show here.
    EXPECT_THAT(outcomes, IsEmpty());

    sandbox.script("acquiring", {.path = "/rest/Submit3DSAuthorization",
                                 .status = 200,
                                 .headers = {{"Content-Type", "text/plain"}},
                                 .body = "Try later"});
    runOnPage(QString("location = '%1'").arg(callback));
    // The real address does end the challenge, but its body is not JSON, so the payment fails with
    // code 0.
    EXPECT_THAT(settled(outcomes), ElementsAre("error 0"));
}

TEST_F(SheetPaymentTest, APassedChallengeClosesAndReportsOnceAndALaterCardCheckIsItsOwn)
{
    payWith(test::cards::challengeV1);
    passChallenge();
    EXPECT_THAT(settled(outcomes), ElementsAre("CONFIRMED"));
    // The challenge page closes alone and the sheet stays. Staying on top, it can carry the card
    // check that follows.
    EXPECT_EQ(window.topViewController(), sheet());

    QStringList added;
    // The result is not kept: asking without a listener makes savedCards() the one that listens
    // for this customer's cards.
    kit->savedCards()->cardListDataProvider(customerKey);
    kit->savedCards()->addCardNeedSetCheckTypeHandler = [] { return PaymentCardCheckType::check3DS; };
    // The completion is told apart from a payment's by its own list. An entry is the last four
    // digits, or "nothing" on an error or an empty result.
    kit->savedCards()->addCard(test::cards::challengeV2, "1230", "123", nullptr, nullptr,
                               [&](const auto& card) { added << (card && *card ? (*card)->pan.right(4) : "nothing"); });
    // The check's preliminary step must have reached the sandbox before the code page is answered.
    EXPECT_TRUE(test::waitUntil(
        [this] { return !sandbox.state("acquiring")["completedMethods"].toVariant().toList().isEmpty(); }));
    passChallenge();
    EXPECT_THAT(settled(added), ElementsAre("0020"));
    // The card check ends in its own completion. Entries here would mean that it was taken for the
    // earlier payment.
    EXPECT_THAT(outcomes, IsEmpty());
    EXPECT_THAT(ownerReports, IsEmpty());
}

TEST_F(SheetPaymentTest, AChallengeGivenUpClosesEverythingAndCancelsOnce)
{
    // A button on the page, the bar button and the Escape key must all lead to the same result.
    const std::function<void()> ways[] = {
        [this] { runOnPage("document.querySelector('#cancel').click()"); },
        [this] { window.click("navigationRight"); },
        [this] { window.press(Qt::Key_Escape); },
    };
    for (const auto& giveUp : ways) {
        payWith(test::cards::challengeV1);
        awaitPageWith("#cancel");
        giveUp();
        // Draining both lists on each pass proves one entry per way of giving up, and the bare
        // host lets the next pass present a new sheet.
        EXPECT_THAT(settled(outcomes), ElementsAre("CANCELLED"));
        EXPECT_THAT(settled(ownerReports), ElementsAre("CANCELLED"));
        EXPECT_TRUE(isHostBare());
    }
    EXPECT_EQ(charges(), 0);
}

class ApplePayTest : public SheetPaymentTest {
protected:
    // Opens a payment and stores its amount, order and id in the session, where the wallet's
    // authorisation finds them. authorize() without this step has no payment to finish.
    void openPayment()
    {
        kit->cardPayment().paymentInit(order(), [this](const Result<PaymentInitResponse>& answer) {
            const PaymentInitResponse& opened = answer.value();
            kit->session().paymentInitResponseData =
                PaymentInitResponseData{opened.amount, opened.orderId, opened.paymentId};
        });
        ASSERT_TRUE(test::waitUntil([this] { return kit->session().paymentInitResponseData.has_value(); }));
    }

    void authorize()
    {
        // Notes what the wallet is told to display, which arrives separately from the owner's
        // report.
        kit->walletDelegate()->walletDidAuthorizePayment(
            "token", [this](const Result<void>& shown) { outcomes << (shown ? "tick" : "cross"); });
    }
};

TEST_F(ApplePayTest, AnOutcomeIsReportedOnceAfterBothSheetsHaveClosed)
{
    presentReady();
    openPayment();
    authorize();
    EXPECT_THAT(settled(outcomes), ElementsAre("tick"));
    // The wallet already shows its tick but is still open, so the owner must not have heard yet.
    EXPECT_THAT(ownerReports, IsEmpty());
    EXPECT_EQ(lastRequest("/FinishAuthorize")["Source"], "ApplePay");
    EXPECT_EQ(lastRequest("/FinishAuthorize")["Route"], "ACQ");

    kit->walletDelegate()->walletDidFinish();
    EXPECT_THAT(settled(ownerReports), ElementsAre("CONFIRMED"));
    EXPECT_TRUE(isHostBare());

    presentReady();
    kit->walletDelegate()->walletDidFinish();
    // This wallet closes without an authorisation. The earlier CONFIRMED must not be reported
    // again, so the result is a cancellation.
    EXPECT_THAT(settled(ownerReports), ElementsAre("CANCELLED"));
}

TEST_F(ApplePayTest, AWalletThatClosesEarlyDoesNotHideThePaymentEvenWithoutASheet)
{
    openPayment();
    authorize();
    // The wallet closes before the payment has answered. The owner's report waits for the real
    // result and does not become a cancellation.
    kit->walletDelegate()->walletDidFinish();
    EXPECT_THAT(settled(ownerReports), ElementsAre("CONFIRMED"));
}

TEST_F(ApplePayTest, WithoutAPaymentTheWalletAndTheOwnerHearOfAnError)
{
    authorize();
    kit->walletDelegate()->walletDidFinish();
    // With no opened payment the wallet gets a failure and the owner a matching error, and the
    // sandbox sees no request.
    EXPECT_THAT(settled(outcomes), ElementsAre("cross"));
    EXPECT_THAT(settled(ownerReports), ElementsAre(codeOf(AcquiringUIError::noCurrentPayment)));
    EXPECT_THAT(calls(), IsEmpty());
}

} // namespace

} // namespace parvelo::acquiring
