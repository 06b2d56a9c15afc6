/*
 * Adds cards through the add-card screen or by a direct call, and follows the confirmation that
 * the chosen check type asks for: none, a held amount to type in, or a 3DS page. Each attempt ends
 * in a completion that is written down as a short text, which tests wait for and compare. Some
 * also look at the requests that were sent and at whether the host window is free of screens
 * again.
 */
#include "kits/acquiring/ui/bundle/KorvoUILocalizable.h"
#include "kits/acquiring/ui/cards/add-card/AddNewCardViewController.h"
#include "kits/acquiring/ui/presentation/pop-up/PullUpPresentationController.h"
#include "tests/acquiring/ui/payment-sheet/PaymentSheetFixture.h"

namespace parvelo::acquiring {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AddCardConfirmationTest : public PaymentSheetFixture {
protected:
    /// Goes through the add-card screen, as a customer does.
    void addCard(const QString& number, std::optional<PaymentCardCheckType> checkType = std::nullopt)
    {
        // Comes first because it names the customer: without it adding a card ends in an error, as
        // the last test shows.
        kit->savedCards()->cardListDataProvider(customerKey);
        // Without a type the handler is left alone, and the first test then expects CheckType "NO"
        // in the request.
        if (checkType) {
            kit->savedCards()->addCardNeedSetCheckTypeHandler = [checkType] { return *checkType; };
        }
        const auto screen = std::make_shared<AddNewCardViewController>();
        screen->cardListDataSourceDelegate = kit->savedCards();
        screen->completeHandler = recordingCard();
        PullUpPresentationController::install(*screen);
        window.present(screen);
        typeCard(number);
        window.click("accessoryButton");
    }

    Completion<std::optional<PaymentCard>> recordingCard()
    {
        return [this](const Result<std::optional<PaymentCard>>& card) {
            // Keeps three endings apart: a failure, a card by the last four digits of its number,
            // such as "0004", and a success that carries no card, which is what closing a
            // confirmation gives.
            outcomes << (!card ? "error" : *card ? (*card)->pan.right(4) : "no card");
        };
    }

    void awaitAmountScreen()
    {
        // A failed ASSERT leaves this helper only, so the calling test goes on after it.
        ASSERT_TRUE(settleUntil([this] { return window.find("randomAmount") != nullptr; }));
    }

    void submitAmount(const QString& amount)
    {
        awaitAmountScreen();
        // Nothing is clicked first, so the amount screen has to take the focus itself.
        window.type(amount);
        window.click("accessoryButton");
    }
};

TEST_F(AddCardConfirmationTest, AnUncheckedCardNeedsNoConfirmation)
{
    addCard(test::cards::approved);
    EXPECT_THAT(settled(outcomes), ElementsAre("0004"));
    // No amount is submitted on this road.
    EXPECT_THAT(calls(), ElementsAre("AddCard", "AttachCard", "GetCardList"));
    EXPECT_EQ(lastRequest("/AddCard")["CheckType"], "NO");
}

TEST_F(AddCardConfirmationTest, TheHeldAmountAddsTheCard)
{
    sandbox.setSwitch("acquiring", "heldAmount", 29);
    addCard(test::cards::approved, PaymentCardCheckType::hold);
    // Typed with a comma in whole units and sent in hundredths, so "0,29" has to arrive as 29, the
    // amount held above.
    submitAmount("0,29");
    EXPECT_THAT(settled(outcomes), ElementsAre("0004"));
    EXPECT_EQ(lastRequest("/SubmitRandomAmount")["Amount"], 29);
    EXPECT_TRUE(isHostBare());
}

TEST_F(AddCardConfirmationTest, ARefusedAmountIsAnErrorThatTheCustomerSees)
{
    addCard(test::cards::approved, PaymentCardCheckType::hold);
    submitAmount("0,01");
    EXPECT_THAT(settled(outcomes), ElementsAre("error"));
    EXPECT_TRUE(window.shows(KorvoUILocalizable::alertTitleError()));
    window.saveScreen("add-card-refused-amount");
}

TEST_F(AddCardConfirmationTest, AClosedConfirmationAddsNoCard)
{
    addCard(test::cards::approved, PaymentCardCheckType::hold);
    awaitAmountScreen();
    window.click("navigationRight");
    EXPECT_THAT(settled(outcomes), ElementsAre("no card"));

    addCard(test::cards::challengeV1, PaymentCardCheckType::check3DS);
    awaitPageWith("#code");
    window.click("navigationRight");
    // The second round again expects a single entry: leaving the 3DS page counts as no card, just
    // like leaving the amount screen.
    EXPECT_THAT(settled(outcomes), ElementsAre("no card"));
    EXPECT_TRUE(isHostBare());
}

TEST_F(AddCardConfirmationTest, WithoutACustomerOrAHostTheRoadEndsInAnError)
{
    // Calls the service directly, because no screen is needed to see how the adding ends.
    const auto add = [this](const QString& number, PaymentCardCheckType checkType) {
        kit->savedCards()->addCardNeedSetCheckTypeHandler = [checkType] { return checkType; };
        kit->savedCards()->addCard(number, "1230", "123", nullptr, nullptr, recordingCard());
        return settled(outcomes);
    };
    EXPECT_THAT(add(test::cards::approved, PaymentCardCheckType::no), ElementsAre("error"));
    // The missing customer is noticed before any request goes out.
    EXPECT_THAT(calls(), IsEmpty());

    kit->savedCards()->cardListDataProvider(customerKey);
    // With a customer but no controller to present from, neither the amount screen nor the 3DS
    // page can appear. Both attempts must end in an error and not wait for an answer that cannot
    // come.
    kit->session().presentingViewController.reset();
    EXPECT_THAT(add(test::cards::approved, PaymentCardCheckType::hold), ElementsAre("error"));
    EXPECT_THAT(add(test::cards::challengeV1, PaymentCardCheckType::check3DS), ElementsAre("error"));
}

} // namespace

} // namespace parvelo::acquiring
