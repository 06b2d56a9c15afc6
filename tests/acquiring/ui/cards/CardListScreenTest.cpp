/*
 * Runs the saved card list in a hosted window: choosing a card by mouse or keyboard, deleting one,
 * and the states for loading and no cards. Cards are saved on the sandbox server first, and show()
 * then opens the screen on a provider that has already loaded them. Requests are held or made to
 * fail in order to catch the screen while it waits and after an error.
 */
#include "kits/acquiring/ui/cards/list/CardListAssembly.h"
#include "tests/support/Wait.h"
#include "tests/support/acquiring/AcquiringHostFixture.h"

#include <QApplication>

namespace parvelo::acquiring {

namespace {

using namespace std::chrono_literals;

class CardListScreenTest : public test::AcquiringHostFixture {
protected:
    void show()
    {
        provider = loadedProvider();
        screen = CardListAssembly(std::nullopt).makeCardListModule(provider);
        window.presentInNavigation(screen.viewController);
    }

    // The animations are finished after both clicks: the action belongs to the confirmation, which
    // has to be up before it can be clicked.
    void answerDeletion(const QString& cross, const QString& action)
    {
        window.click(cross);
        test::finishAnimations();
        window.click(action);
        test::finishAnimations();
    }

    std::shared_ptr<CardListDataProvider> provider;
    CardListScreen screen;
};

TEST_F(CardListScreenTest, ShowsTheLoadedCardsAndReportsTheChoice)
{
    saveCard("4111111111111234", "0127");
    const PaymentCard second = saveCard("5555555555554444");
    saveCard("2200000000000004", "0529");
    show();
    std::vector<PaymentCard> chosen;
    int additions = 0;
    screen.module->onSelectCard = [&](const PaymentCard& card) { chosen.push_back(card); };
    screen.module->onAddNewCardTap = [&] { ++additions; };

    EXPECT_TRUE(window.findText("*1234") && window.findText("01/27"));
    // One request in all: the screen must use the loaded list and not fetch it again.
    EXPECT_EQ(calls(), QStringList{"GetCardList"});
    // The cards were there already, so the veil is lifted before it would have shown.
    for (int step = 0; step < 6; ++step) {
        time.advance(100ms);
        // Looked at after every 100 ms and not just at the end, so that a veil which comes and
        // goes is noticed too.
        EXPECT_EQ(window.find("overlayLoadingView"), nullptr) << step;
    }
    EXPECT_TRUE(window.findText("Добавить новую карту")->isEnabled());
    EXPECT_EQ(window.find("noCardsView"), nullptr);
    window.saveScreen("acquiring-card-list");

    window.click("*4444");
    window.click("Добавить новую карту");
    EXPECT_EQ(chosen, std::vector{second});
    EXPECT_EQ(additions, 1);

    window.click("Закрыть");
    test::finishAnimations();
    EXPECT_EQ(window.topViewController(), window.rootViewController());
}

TEST_F(CardListScreenTest, ArrowKeysMoveFromCardToCardAndReturnPicks)
{
    saveCard("4111111111111234", "0127");
    const PaymentCard second = saveCard("5555555555554444", "0228");
    saveCard("2200000000000004", "0529");
    show();
    std::vector<PaymentCard> chosen;
    screen.module->onSelectCard = [&](const PaymentCard& card) { chosen.push_back(card); };
    // An empty name stands for no focused widget, so the loop below can compare without a null
    // check.
    const auto focused = [] {
        return QApplication::focusWidget() ? QApplication::focusWidget()->accessibleName() : "";
    };
    // Tabs until the first card has the focus. The limit of eight keeps a lost focus from looping
    // for ever, and the assertion below then fails.
    for (int tab = 0; tab < 8 && focused() != "*1234 01/27"; ++tab) {
        window.press(Qt::Key_Tab);
    }
    ASSERT_EQ(focused(), "*1234 01/27");

    // From a card's cross as from the card itself; the focus stays at either end.
    window.press(Qt::Key_Tab);
    ASSERT_EQ(focused(), "Удалить *1234");
    // The first step starts from the cross of *1234 and lands on the next card, not on its cross.
    // The repeated names are the presses at the ends of the list.
    for (const auto& [key, expected] : {std::pair{Qt::Key_Down, "*4444 02/28"},
                                        {Qt::Key_Down, "*0004 05/29"},
                                        {Qt::Key_Down, "*0004 05/29"},
                                        {Qt::Key_Up, "*4444 02/28"},
                                        {Qt::Key_Up, "*1234 01/27"},
                                        {Qt::Key_Up, "*1234 01/27"},
                                        {Qt::Key_Down, "*4444 02/28"}}) {
        window.press(key);
        EXPECT_EQ(focused(), expected);
    }
    // Moving the focus must not choose anything; that is left to Return.
    EXPECT_TRUE(chosen.empty());
    window.press(Qt::Key_Return);
    EXPECT_EQ(chosen, std::vector{second});
}

TEST_F(CardListScreenTest, DeletesAfterAConfirmationAndThenShowsTheEmptyState)
{
    saveCard("4111111111111234");
    show();
    window.click("Удалить *1234");
    window.saveScreen("acquiring-card-list-delete");
    EXPECT_TRUE(window.shows("Вы уверены, что хотите удалить карту *1234?"));
    // Cancelling has to leave the card in place, as it is deleted through the same cross below.
    window.click("Отмена");
    test::finishAnimations();

    // With the answer held back, the screen stays in its loading state long enough to see the
    // disabled button and the veil.
    sandbox.script("acquiring", {.path = "RemoveCard", .held = true});
    answerDeletion("Удалить *1234", "Удалить");
    EXPECT_FALSE(window.findText("Добавить новую карту")->isEnabled());
    time.advance(500ms);
    EXPECT_NE(window.find("overlayLoadingView"), nullptr);
    sandbox.release("acquiring");
    ASSERT_TRUE(test::waitUntil([&] { return provider->activeCards().empty(); }));

    time.advance(100ms);
    const auto* emptyState = window.find<ui::View>("noCardsView");
    ASSERT_NE(emptyState, nullptr);
    // Caught in the middle of fading in, anywhere from 0.3 to 0.7.
    EXPECT_NEAR(emptyState->alpha(), 0.5, 0.2);
    window.saveScreen("acquiring-card-list-empty");
    // No time is advanced after the previous check, so the fade is brought to its end while the
    // picture is saved.
    EXPECT_EQ(emptyState->alpha(), 1);
    EXPECT_FALSE(window.shows("*1234"));
    // The list is not fetched again after the removal.
    EXPECT_EQ(calls(), (QStringList{"GetCardList", "RemoveCard"}));
}

TEST_F(CardListScreenTest, FailedDeletionKeepsTheRowAndEndsTheLoading)
{
    saveCard("4111111111111234");
    show();
    sandbox.script("acquiring", {.path = "RemoveCard", .status = 500});
    answerDeletion("Удалить *1234", "Удалить");

    // The button is disabled while a deletion runs, so its return shows that the loading has
    // ended.
    ASSERT_TRUE(settleUntil([&] { return window.findText("Добавить новую карту")->isEnabled(); }));
    EXPECT_TRUE(window.findText("*1234"));
    // Without this the test would also pass if the click had done nothing, since the row and the
    // button would look the same.
    EXPECT_TRUE(calls().contains("RemoveCard"));
}

} // namespace

} // namespace parvelo::acquiring
