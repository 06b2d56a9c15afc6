/*
 * Plays both neighbours of SFListSuggestCoordinator, the field above it and the data provider
 * below it, to pin when suggests are loaded, shown, hidden and picked. Text goes in through
 * setCurrentData or reloadSuggests, manual time carries it past the wait before a load, and the
 * held provider answers when a test tells it to. Provider and field write to one shared list of
 * events, so a test can compare the order of calls across both. The last tests cover the rows:
 * their look, their reuse and the cells for addresses.
 */
#include "kits/design/colors/SmartFieldsColors.h"
#include "kits/smart-fields/form/suggest/AddressSuggestListCellProvider.h"
#include "kits/smart-fields/form/suggest/NameSuggestListCellProvider.h"
#include "kits/smart-fields/form/suggest/SFListSuggestCoordinator.h"
#include "kits/smart-fields/suggestions/SFSuggestStaticDataProvider.h"
#include "tests/support/HostWindow.h"
#include "tests/support/ManualTime.h"
#include "tests/support/Wait.h"

#include <QString>
#include <QStringList>
#include <algorithm>
#include <any>
#include <cstddef>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace parvelo::fields {

namespace {

using namespace std::chrono_literals;
using Coordinator = SFListSuggestCoordinator<TextSuggestElement>;

/// Answers only when the test says so.
struct HeldProvider : SFSuggestDataProvider<TextSuggestElement> {
    explicit HeldProvider(QStringList& events)
        : events(events)
    {
    }

    // Notes the text and keeps the completion unanswered, so a test can answer late, out of order
    // or not at all.
    void loadSuggests(const std::optional<QString>& text, ElementsHandler completion) override
    {
        asked.append(text.value_or("none"));
        pending.push_back(std::move(completion));
    }

    // Loads are numbered from 0 over the life of the provider. Tests clear asked but not pending,
    // so the numbers go on across coordinators made one after another.
    void answer(std::size_t load, const QStringList& texts)
    {
        last.clear();
        // The rows are stored before the completion runs, because firstSuggest reads them. They
        // are stored even if the coordinator drops the answer.
        std::ranges::transform(texts, std::back_inserter(last), makeTextSuggest);
        pending.at(load)(last);
    }

    // Needs a last answer that is not empty.
    std::optional<TextSuggestElement> firstSuggest() const override { return last.at(0); }
    void cancel() override { events.append("cancel"); }
    void didSelect(const TextSuggestElement& suggest) override { events.append("remember " + suggest.text); }

    // Refers to the fixture's list, which is declared before the provider and so outlives it.
    QStringList& events;
    QStringList asked;
    std::vector<ElementsHandler> pending;
    Elements last;
};

/// Plays the field. A list that it is told to hide stays where it is, as it does while it fades out.
class SuggestCoordinatorTest : public testing::Test, public ISFSuggestCoordinatorOutput {
protected:
    SuggestCoordinatorTest()
    {
        screen->view()->setBackgroundColor(Qt::white);
        screen->setModalPresentationStyle(ui::ModalPresentationStyle::fullScreen);
        host.present(screen);
        make(SuggestType::default_, SuggestHideRule::default_);
    }

    // Builds a new coordinator over the same provider, keeping its loads and the events so far.
    void make(SuggestType type, SuggestHideRule rule)
    {
        const auto cells = std::make_shared<SuggestListCellProviderBase<TextSuggestElement>>();
        use(std::make_unique<Coordinator>(provider, cells, type, rule));
    }

    void use(std::unique_ptr<ISFSuggestCoordinatorInput> input)
    {
        // Destroys the coordinator that was there; the tests count on this adding no event.
        coordinator = std::move(input);
        coordinator->output = this;
    }

    void showSuggestController(const std::shared_ptr<ui::ViewController>& controller) override
    {
        events.append("show");
        // A hidden list keeps its parent here, so when it is shown again the call is recorded and
        // the controller is not added twice.
        if (!controller->parent()) {
            screen->addChild(controller);
            controller->view()->setParent(screen->view());
            controller->view()->setGeometry(16, 100, 358, 400);
            controller->view()->show();
        }
    }

    void hideSuggestController(const std::shared_ptr<ui::ViewController>&,
                               const std::optional<AnySuggest>& suggest) override
    {
        // Tells apart a plain hide from one that also takes a row for the customer.
        events.append(suggest ? "hide with " + suggest->text : "hide");
    }

    void didSelectSuggest(const AnySuggest& suggest, SuggestType) override
    {
        events.append("pick " + std::any_cast<QString>(suggest.data));
        // Comes after the event is written, since the callback may destroy the coordinator that is
        // calling.
        callIfSet(onPick);
    }

    void typeAndAnswer(const QString& text, const QStringList& suggests)
    {
        coordinator->setCurrentData(text, true);
        answerNextLoad(suggests);
    }

    // A second is longer than the wait before a load, so the newest pending entry belongs to the
    // text just set. The text must really start a load: otherwise an older one would be answered
    // again.
    void answerNextLoad(const QStringList& suggests)
    {
        time.advance(1s);
        provider->answer(provider->pending.size() - 1, suggests);
        test::runMainLoop();
    }

    // Empties the list as it reads it, so the next check sees just what happened since.
    QString takeEvents() { return std::exchange(events, {}).join(", "); }

    test::ManualTime time;
    test::HostWindow host;
    QStringList events;
    std::function<void()> onPick;
    std::shared_ptr<ui::ViewController> screen = std::make_shared<ui::ViewController>();
    std::shared_ptr<HeldProvider> provider = std::make_shared<HeldProvider>(events);
    // Declared last and so destroyed first, while the provider, the screen and the fixture it
    // reports to still exist.
    std::unique_ptr<ISFSuggestCoordinatorInput> coordinator;
};

TEST_F(SuggestCoordinatorTest, QuickTypingLoadsOnlyTheLastText)
{
    coordinator->setCurrentData("a", true);
    // The first text is loaded without a wait: advancing by nothing is enough.
    time.advance(0s);
    for (const char* text : {"ab", "abc", "abcd"}) {
        time.advance(20ms);
        coordinator->setCurrentData(text, true);
    }
    // This is 90 ms after "abcd" and 150 ms after "a" was asked, and the wait still holds the load
    // back.
    time.advance(90ms);
    EXPECT_EQ(provider->asked, QStringList{"a"});
    time.advance(1s);
    EXPECT_EQ(provider->asked, (QStringList{"a", "abcd"}));
}

TEST_F(SuggestCoordinatorTest, OnlyAReloadLoadsAnUnchangedTextOrWhileSuspended)
{
    coordinator->suggestsLoadingSuspended = true;
    // The text is remembered although nothing is loaded, so setting it again after the suspension
    // counts as no change.
    coordinator->setCurrentData("a", true);
    coordinator->suggestsLoadingSuspended = false;
    coordinator->setCurrentData("a", true);
    time.advance(1s);
    EXPECT_TRUE(provider->asked.isEmpty());

    coordinator->suggestsLoadingSuspended = true;
    // A reload goes through on both counts: loading is suspended and the text is the one already
    // held.
    coordinator->reloadSuggests("a");
    time.advance(1s);
    EXPECT_EQ(provider->asked, QStringList{"a"});
}

TEST_F(SuggestCoordinatorTest, LateAnswersAreDropped)
{
    for (const char* text : {"a", "ab"}) {
        coordinator->setCurrentData(text, true);
        time.advance(1s);
    }
    // The load for "ab" has started by now, so the rows for "a" are out of date.
    provider->answer(0, {"overtaken"});
    // The second load outlives its coordinator, and the completion must cope with that when it is
    // called.
    coordinator.reset();
    provider->answer(1, {"orphaned"});
    EXPECT_EQ(takeEvents(), "");
}

// Typed on while the answer for the start of the text is on its way, the field waits for its new text's own rows: those
// for the start would stand under a text they do not continue, and a press on one would replace what was typed.
TEST_F(SuggestCoordinatorTest, AnAnswerForAnEarlierTextIsDroppedWhileTheLoadForTheNewOneWaits)
{
    coordinator->setCurrentData("m", true);
    time.advance(0s);
    coordinator->setCurrentData("maria@", true);
    // Unlike the first text, the second has to wait, which the assertion on the next line makes
    // sure of.
    time.advance(0s);
    ASSERT_EQ(provider->asked, QStringList{"m"});
    provider->answer(0, {"m@example.com"});
    test::runMainLoop();
    EXPECT_EQ(takeEvents(), "");

    answerNextLoad({"maria@example.com"});
    EXPECT_EQ(provider->asked, (QStringList{"m", "maria@"}));
    EXPECT_EQ(takeEvents(), "show");
    EXPECT_EQ(host.texts(), QStringList{"maria@example.com"});
}

// Where hiding picks the first row, a dropped answer's row, which never showed, is not taken for the customer.
TEST_F(SuggestCoordinatorTest, HidingPicksNoRowOfADroppedAnswer)
{
    make(SuggestType::address, SuggestHideRule::pickFirst);
    typeAndAnswer("г Тверь", {"г Тверь"});
    coordinator->setCurrentData("г Тверь, ул С", true);
    time.advance(1s);
    coordinator->setCurrentData("г Тверь, ул Со", true);
    // The provider's first suggest is now this row, though the coordinator dropped the answer.
    // Taking it unchecked on hiding would record "hide with г Тверь, ул Садовая".
    provider->answer(1, {"г Тверь, ул Садовая"});
    test::runMainLoop();
    coordinator->hideSuggests();
    EXPECT_EQ(takeEvents(), "show, cancel, hide");
    EXPECT_EQ(host.texts(), QStringList{"г Тверь"});
}

// Left before the answer for what was typed on has come, the field keeps that text: the rows still on screen are for
// its start, and taking the first of them would cut off what the customer typed after it.
TEST_F(SuggestCoordinatorTest, HidingPicksNoRowOfAnAnswerForAnEarlierText)
{
    // Covers both moments before the answer: the load still waiting, and the load asked for but
    // unanswered.
    for (const bool isAsked : {false, true}) {
        make(SuggestType::address, SuggestHideRule::pickFirst);
        typeAndAnswer("г Тверь", {"г Тверь"});
        coordinator->setCurrentData("г Тверь, ул Садовая", true);
        if (isAsked) {
            time.advance(1s);
        }
        ASSERT_EQ(provider->asked.back(), isAsked ? "г Тверь, ул Садовая" : "г Тверь") << isAsked;
        coordinator->hideSuggests();
        EXPECT_EQ(takeEvents(), "show, cancel, hide") << isAsked;
        provider->asked.clear();
    }

    // Once the answer for the text it holds has come, the field takes its first row as it goes.
    make(SuggestType::address, SuggestHideRule::pickFirst);
    typeAndAnswer("г Тверь, ул Садовая", {"г Тверь, ул Садовая"});
    coordinator->hideSuggests();
    EXPECT_EQ(takeEvents(), "show, cancel, hide with г Тверь, ул Садовая");
}

TEST_F(SuggestCoordinatorTest, ReloadDoesNotOfferWhatTheFieldHoldsButTypingDoes)
{
    // The answer contains the field's own text, differing just in case, and that keeps the whole
    // list away, "Иванна" included. The same rows are shown once the text comes from typing.
    coordinator->reloadSuggests("ИВАН");
    answerNextLoad({"Иванна", "Иван"});
    EXPECT_EQ(takeEvents(), "");

    typeAndAnswer("Иван", {"Иванна", "Иван"});
    EXPECT_EQ(takeEvents(), "show");
}

TEST_F(SuggestCoordinatorTest, ListFollowsTheAnswersAndIsCalledBackWhileItFades)
{
    // With no list on screen an empty answer causes no event, not even a hide.
    typeAndAnswer("x", {});
    typeAndAnswer("a", {"a1", "a2"});
    // New rows go into the list already shown, without a second call to show it.
    typeAndAnswer("b", {"b1"});
    EXPECT_EQ(takeEvents(), "show");
    EXPECT_EQ(host.texts(), QStringList{"b1"});

    typeAndAnswer("y", {});
    // The list was told to hide but still has its parent, and has to be asked for again.
    typeAndAnswer("c", {"c1"});
    EXPECT_EQ(takeEvents(), "hide, show");
}

TEST_F(SuggestCoordinatorTest, PickHidesADefaultListAndLeavesAnAddressList)
{
    typeAndAnswer("a", {"a1", "a2"});
    host.click("a2");
    // The provider hears of the pick before the field does, and the list is hidden last.
    EXPECT_EQ(takeEvents(), "show, remember a2, pick a2, hide");

    make(SuggestType::address, SuggestHideRule::pickFirst);
    typeAndAnswer("b", {"b1"});
    host.click("b1");
    EXPECT_EQ(takeEvents(), "show, remember b1, pick b1");
    // The row was already picked by the click, so hiding does not take it a second time, even
    // under pickFirst.
    coordinator->hideSuggests();
    EXPECT_EQ(takeEvents(), "cancel, hide");

    // A new text and answer make the first row eligible again.
    typeAndAnswer("c", {"c1", "c2"});
    coordinator->hideSuggests();
    EXPECT_EQ(takeEvents(), "show, cancel, hide with c1");
}

// Closed while the answer for the field's text is still to be asked for, or on its way, the list stays away, and picks
// nothing even where hiding would pick its first row; a changed text shows it again.
TEST_F(SuggestCoordinatorTest, ClosedListComesBackOnlyForAnotherText)
{
    make(SuggestType::address, SuggestHideRule::pickFirst);
    // Nothing is shown yet, so there is nothing to close.
    EXPECT_FALSE(coordinator->closeSuggests());
    for (const bool isAsked : {false, true}) {
        provider->asked.clear();
        typeAndAnswer("a", {"a1"});
        coordinator->setCurrentData("ab", true);
        if (isAsked) {
            time.advance(1s);
        }
        ASSERT_EQ(provider->asked.size(), isAsked ? 2 : 1) << isAsked;

        EXPECT_TRUE(coordinator->closeSuggests());
        // After closing there is no list to close again and no highlight to move.
        EXPECT_FALSE(coordinator->closeSuggests() || coordinator->moveSuggestHighlight(1));
        // Long enough for a waiting load to start; the count below shows that closing called it
        // off.
        time.advance(1s);
        if (isAsked) {
            provider->answer(provider->pending.size() - 1, {"ab1"});
        }
        test::runMainLoop();
        coordinator->hideSuggests();
        EXPECT_EQ(provider->asked.size(), isAsked ? 2 : 1) << isAsked;
        // The second pair comes from hideSuggests, which names no row although the rule is
        // pickFirst.
        EXPECT_EQ(takeEvents(), "show, cancel, hide, cancel, hide") << isAsked;
    }

    typeAndAnswer("abc", {"abc1"});
    EXPECT_EQ(takeEvents(), "show");
    EXPECT_TRUE(coordinator->closeSuggests());
    // This text was closed in the loop above, but the last close was for "abc", so "ab" counts as
    // changed and shows the list again.
    coordinator->setCurrentData("ab", true);
    answerNextLoad({"ab1"});
    EXPECT_EQ(takeEvents(), "cancel, hide, show");
}

TEST_F(SuggestCoordinatorTest, PickMayDestroyTheCoordinator)
{
    // Destroys the coordinator inside its own call to the field. It must not go on to hide the
    // list afterwards, hence no "hide" among the events.
    onPick = [this] { coordinator.reset(); };
    typeAndAnswer("a", {"a1"});
    host.click("a1");
    EXPECT_EQ(takeEvents(), "show, remember a1, pick a1");
}

TEST_F(SuggestCoordinatorTest, NameRowsShowThePopularNameWrapAndAreReused)
{
    // The three parts differ on purpose: rows must show the value, while a pick reports "data".
    const auto name = [](const QString& value) { return NameSuggestElement{"text", "data", {value}}; };
    const QString longName = "Александра-Анастасия Екатерина-Елизавета Мария-Маргарита";
    const auto names = std::make_shared<SFSuggestStaticDataProvider<NameSuggestElement>>(
        std::vector{name("Анна"), name(longName), name("Алёна")});
    use(std::make_unique<SFListSuggestCoordinator<NameSuggestElement>>(
        names, std::make_shared<NameSuggestListCellProvider>()));
    coordinator->setCurrentData("А", true);
    // The static provider answers by itself, so no held load has to be answered here.
    time.advance(1s);
    host.saveScreen("suggest-list");

    const QWidget* first = host.findText("Анна");
    ASSERT_TRUE(first);
    EXPECT_EQ(host.frameOf(first).top() - host.frameOf(host.find("suggestList")).top(), 8 + 17);
    // The long name takes more height than the short one because it wraps.
    EXPECT_GT(host.findText(longName)->height(), first->height());

    coordinator->setCurrentData("Ан", true);
    time.advance(1s);
    test::runMainLoop();
    // Compares pointers: after the second load the name must stand in the very same widget, not in
    // a new one with equal text.
    EXPECT_EQ(host.findText("Анна"), first);
    host.click("Анна");
    EXPECT_EQ(takeEvents(), "show, pick data, hide");
}

TEST_F(SuggestCoordinatorTest, RowLooksPressedUntilItsReleaseHasFaded)
{
    typeAndAnswer("a", {"a1"});
    // The colour belongs to the row, which is the parent of the label that holds the text.
    const auto* row = dynamic_cast<ui::View*>(host.findText("a1")->parentWidget());
    const auto isPressed = [&] { return row->backgroundColor() == design::smartFieldsSuggestBackground(); };

    host.mouseDown(host.frameOf(row).center());
    EXPECT_TRUE(isPressed());
    host.mouseUp(host.frameOf(row).center());
    // The release has already picked the row, but its colour lasts until the animation ends. The
    // fixture leaves a hidden list in place, so the row can still be examined.
    EXPECT_TRUE(isPressed());
    test::finishAnimations();
    EXPECT_FALSE(isPressed());
}

TEST(AddressSuggestListCellProvider, ShowsTheAddress)
{
    const AddressSuggestListCellProvider<Address> cells;
    const Address address{.value = "г Тверь"};
    TableView table;
    // The cells are registered with the table before one is asked for.
    cells.registerCells(table);
    // The test owns the cell it gets; being declared after the table, the cell is destroyed first.
    const std::unique_ptr<ui::View> cell(cells.makeCell(table, 0, {"text", address, address}));
    // The label shows the value of the address, not the element's own "text". Casting to a
    // reference throws if the cell has another type, which fails the test.
    EXPECT_EQ(dynamic_cast<TextSuggestCell&>(*cell).containedView()->textLabel()->text(), "г Тверь");
}

} // namespace

} // namespace parvelo::fields
