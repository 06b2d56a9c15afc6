/*
 * Checks how screens are presented over one another and over the host's window: the order of their
 * hooks, what takes keys, clicks and the focus, and what happens when the window goes in
 * mid-transition. Probe screens and noting() handlers append names to one events list. Tests
 * advance a manual clock to look inside a transition, or call settle() to let it end and compare
 * the events. A second fixture gives the host a focused field under the flow and holds a key down
 * while the last screen goes.
 */
#include "platform/core/dispatch/DispatchQueue.h"
#include "platform/ui/alerts/AlertController.h"
#include "platform/ui/animation/Animation.h"
#include "platform/ui/application/ApplicationActivity.h"
#include "platform/ui/application/OrientationSource.h"
#include "platform/ui/navigation/NavigationController.h"
#include "platform/ui/presentation/PresentationController.h"
#include "platform/ui/presentation/TransitioningDelegate.h"
#include "platform/ui/screens/AreaGeometry.h"
#include "platform/ui/screens/ContainerView.h"
#include "platform/ui/screens/Window.h"
#include "platform/ui/text/TextField.h"
#include "platform/ui/text/TextView.h"
#include "tests/support/ProbeScreen.h"
#include "tests/support/Wait.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTest>
#include <algorithm>

namespace parvelo::test {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using ui::AlertAction;

class PresentationTest : public ProbeScreenTest {
protected:
    std::shared_ptr<ProbeScreen> shown(const std::string& name)
    {
        auto result = screen(name);
        window.present(result);
        // Settling ends the arrival and takes its events, so a test that begins with this compares
        // only what it does next.
        settle();
        return result;
    }

    std::shared_ptr<ui::AlertController> alert()
    {
        auto result =
            std::make_shared<ui::AlertController>("Удаление карты", "Вы уверены, что хотите удалить карту *4242?");
        result->addAction({"Удалить", AlertAction::Style::destructive, noting("delete")});
        result->addAction({"Отмена", AlertAction::Style::cancel, noting("cancel")});
        return result;
    }
};

TEST_F(PresentationTest, OnlyAFullScreenPresentationMakesThePresenterDisappear)
{
    const auto a = shown("a");
    // The dismissal is asked for before the sheet has arrived, yet both run in full, one after the
    // other, each with its completion. The presenter gets no hooks, as a sheet does not count as
    // covering it.
    a->present(screen("sheet"), true, noting("presented"));
    a->dismiss(true, noting("dismissed"));
    EXPECT_THAT(settle(), ElementsAre("sheet.willAppear", "sheet.didAppear", "presented", "sheet.willDisappear",
                                      "sheet.didDisappear", "dismissed"));

    const auto full = screen("full");
    full->setModalPresentationStyle(ui::ModalPresentationStyle::fullScreen);
    a->present(full, true);
    EXPECT_THAT(settle(), ElementsAre("a.willDisappear", "full.willAppear", "full.didAppear", "a.didDisappear"));
    full->dismiss(true);
    EXPECT_THAT(settle(), ElementsAre("full.willDisappear", "a.willAppear", "a.didAppear", "full.didDisappear"));
}

TEST_F(PresentationTest, RestoringAMinimisedWindowIsNoAppearance)
{
    shown("a");
    // These calls hide and show the widget itself. Hooks tied to plain show and hide events would
    // run here, and the list would not be empty.
    window.widget()->showMinimized();
    window.widget()->hide();
    window.widget()->showNormal();
    EXPECT_THAT(settle(), IsEmpty());
}

TEST_F(PresentationTest, ChildrenFollowTheirParent)
{
    const auto parent = screen("parent");
    const auto child = screen("child");
    // Added before the parent is presented, the child gets no hook yet; it then gets each one
    // right after its parent's.
    parent->addChild(child);
    window.present(parent);
    EXPECT_THAT(settle(), ElementsAre("parent.willAppear", "child.willAppear", "parent.didAppear", "child.didAppear"));
    // A child is not presented itself, so it answers with its parent's presenter.
    EXPECT_EQ(child->presentingViewController(), window.rootViewController());

    // With the parent already on show, the child that goes and the one that comes each get a full
    // pair of hooks, and the parent gets none.
    child->removeFromParent();
    parent->addChild(screen("late"));
    EXPECT_THAT(settle(),
                ElementsAre("child.willDisappear", "child.didDisappear", "late.willAppear", "late.didAppear"));
}

TEST_F(PresentationTest, DismissingFromAPresenterTakesAllAboveInOneAnimation)
{
    const auto a = shown("a");
    // b and c are held weakly, so that the checks at the end show that the dismissal has released
    // them.
    const std::weak_ptr<ProbeScreen> b = shown("b");
    const std::weak_ptr<ProbeScreen> c = shown("c");

    a->dismiss(true, noting("first"));
    // Asked while the first dismissal is running, this one starts no hooks of its own; its
    // completion just follows the first one's.
    a->dismiss(true, noting("second"));
    EXPECT_TRUE(c.lock()->isBeingDismissed());
    // The events are read straight from the list after a fixed time. settle() would wait out two
    // animations in a row as readily as one, and so would not tell them apart.
    time.advance(450ms);

    EXPECT_THAT(events, ElementsAre("c.willDisappear", "b.willDisappear", "c.didDisappear", "b.didDisappear", "first",
                                    "second"));
    EXPECT_EQ(window.topViewController(), a);
    EXPECT_TRUE(b.expired());
    EXPECT_TRUE(c.expired());
}

TEST_F(PresentationTest, ScreensDismissedBelowTheTopGoAtOnceOnceItHasArrived)
{
    const auto a = shown("a");
    const auto full = screen("full");
    full->setModalPresentationStyle(ui::ModalPresentationStyle::fullScreen);
    a->present(full, true);
    const std::weak_ptr<ProbeScreen> b = shown("b");
    settle();

    const auto top = screen("top");
    b.lock()->present(top, true);
    // Called while the top screen is still sliding in. The screens under it have to wait for its
    // arrival, or the customer would see them vanish; 200 ms later b must still be visible.
    full->dismissBelowTop(true, noting("dismissed"));
    time.advance(200ms);
    EXPECT_TRUE(b.lock()->view()->isVisible()) << "gone before the top covered it";
    EXPECT_THAT(settle(),
                ElementsAre("top.willAppear", "top.didAppear", "b.willDisappear", "full.willDisappear", "a.willAppear",
                            "a.didAppear", "b.didDisappear", "full.didDisappear", "dismissed"));
    EXPECT_TRUE(b.expired());
    // With b and the full screen gone, the chain closes up: the top screen and a now name each
    // other.
    EXPECT_EQ(top->presentingViewController(), a);
    EXPECT_EQ(a->presentedViewController(), top);

    // With nothing above to cover it, a screen goes as a dismissal takes it.
    top->dismissBelowTop(true);
    // An animated dismissal is still under way after 200 ms, so a view already hidden here was
    // taken away at once.
    time.advance(200ms);
    EXPECT_TRUE(top->view()->isVisible()) << "gone without an animation";
    EXPECT_THAT(settle(), ElementsAre("top.willDisappear", "top.didDisappear"));
    EXPECT_EQ(window.topViewController(), a);
}

TEST_F(PresentationTest, NoPresentationIsLost)
{
    const auto a = screen("a");
    // The presenter has no window yet, so the request has to be kept until it gets one from the
    // next line.
    a->present(screen("early"), true);
    window.present(a);
    EXPECT_TRUE(window.shows("early")) << "asked of a presenter that was in no window yet";

    a->dismiss(true);
    // The dismissal is still running, so the alert has to wait until the early screen has gone.
    a->present(alert(), true);
    finishAnimations();
    EXPECT_TRUE(window.shows("Удаление карты")) << "asked during a dismissal";

    const auto challenge = screen("challenge");
    // The presenter already has the alert over it, so the new screen has to go on top of that and
    // not replace it.
    a->present(challenge, true);
    finishAnimations();
    EXPECT_EQ(window.topViewController(), challenge) << "asked while an alert was up";

    challenge->dismiss(true);
    settle();
    // The alert has outlived the screen that covered it, and its action still works.
    window.click("Удалить");
    EXPECT_THAT(settle(), ElementsAre("delete"));
    EXPECT_EQ(window.topViewController(), a);
}

/// A screen presented during any of the turns of the loop that letting the animations end takes, as one that an answer
/// from the network brings, is in place when they have ended.
TEST_F(PresentationTest, APresentationAskedWhileTheAnimationsAreLetEndHasArrivedWhenTheyHave)
{
    // Each round asks for the screen one turn of the loop later: with 0 before finishAnimations()
    // is called, with 1 from the first queued block, and so on. The rounds end at the first count
    // that finishAnimations() returns too early to see, so the test needs no fixed number of
    // turns.
    for (int turns = 0;; ++turns) {
        const auto late = screen("late");
        bool isAsked = false;
        std::function<void(int)> presentAfter = [&](int left) {
            if (left > 0) {
                // Each block queues the next from inside itself; queued all together, they might
                // run in a single turn.
                DispatchQueue::main().async([&presentAfter, left] { presentAfter(left - 1); });
                return;
            }
            isAsked = true;
            window.rootViewController()->present(late, true);
        };
        presentAfter(turns);
        finishAnimations();
        const bool isAskedInside = isAsked;
        if (isAskedInside) {
            EXPECT_FALSE(ui::hasRunningAnimations()) << turns;
            EXPECT_TRUE(window.widget()->rect().contains(window.frameOf(late->view()))) << turns;
        }
        // Blocks still queued refer to this round's locals, so the last one has to have run before
        // the round ends.
        ASSERT_TRUE(waitUntil([&] { return isAsked; }));
        late->dismiss(false);
        settle();
        if (!isAskedInside)
            break;
    }
}

TEST_F(PresentationTest, InputIsBlockedDuringATransition)
{
    const auto a = screen("a");
    window.rootViewController()->present(a, true);
    // The screen is still on its way after 350 ms. The click and the Escape are dropped and not
    // saved for its arrival: no tap or dismissal shows up once it has settled.
    time.advance(350ms);
    window.click(a->button);
    window.press(Qt::Key_Escape);
    EXPECT_THAT(settle(), ElementsAre("a.willAppear", "a.didAppear"));

    window.click(a->button);
    EXPECT_THAT(settle(), ElementsAre("a.tap"));
}

TEST_F(PresentationTest, TheCustomerSwipesASheetAwayUnlessItIsModal)
{
    const QPoint grip(195, 100);
    // Both distance and speed count: 120 pixels down leave the sheet open at the drag's usual pace
    // but close it within 60 ms, while 400 pixels need no haste. The sideways drag goes 300 pixels
    // down but 370 across, and does not close it.
    const struct {
        const char* name;
        std::function<void()> act;
        bool closes;
    } gestures[] = {
        {"Esc", [&] { window.press(Qt::Key_Escape); }, true},
        {"long drag",
         [&] {
             window.drag(grip, {0, 400});
         },
         true},
        {"flick",
         [&] {
             window.drag(grip, {0, 120}, 60ms);
         },
         true},
        {"short drag",
         [&] {
             window.drag(grip, {0, 120});
         },
         false},
        {"sideways",
         [&] {
             window.drag({10, 100}, {370, 300});
         },
         false},
    };
    for (const bool isModal : {false, true}) {
        for (const auto& gesture : gestures) {
            SCOPED_TRACE(testing::Message() << gesture.name << (isModal ? ", modal" : ""));
            const auto content = screen("a");
            const auto sheet = std::make_shared<ui::NavigationController>(content);
            // The mark is set on the content, while the drag and the report concern the navigation
            // controller around it, which has to heed its content.
            content->setModalInPresentation(isModal);
            bool wasReported = false;
            sheet->onDismissedByUser = [&] { wasReported = true; };
            window.present(sheet);

            gesture.act();
            finishAnimations();
            EXPECT_EQ(wasReported, gesture.closes && !isModal);
            // A sheet that reports its dismissal has lost its presenter, and one that does not
            // report still has it.
            EXPECT_EQ(sheet->presentingViewController() == nullptr, wasReported);
            if (!wasReported) {
                // A drag that closes nothing has to bring the sheet back to where it began.
                EXPECT_EQ(window.frameOf(sheet->view()).top(), ui::sheetTopInset);
            }
            // Clears the window for the next gesture; for a sheet that has already gone this
            // changes nothing.
            sheet->dismiss(false);
        }
    }
}

TEST_F(PresentationTest, TheHostGetsNoInputUntilTheFlowHasGone)
{
    auto* hostButton = new QPushButton("buy", window.widget());
    hostButton->show();
    hostButton->setFocus();
    QObject::connect(hostButton, &QPushButton::clicked, noting("host.click"));
    QObject::connect(new QShortcut(Qt::Key_F5, window.widget()), &QShortcut::activated, noting("host.shortcut"));
    window.resize(desktopSize);
    shown("a");
    const auto b = shown("b");

    window.click(hostButton);
    window.press(Qt::Key_F5);
    // Each round moves the focus and presses what has it. Three taps on b mean that Tab goes round
    // inside the top screen and reaches neither the host's button nor the screen below.
    for (int round = 0; round < 3; ++round) {
        window.press(Qt::Key_Tab);
        window.press(Qt::Key_Space);
    }
    EXPECT_THAT(settle(), ElementsAre("b.tap", "b.tap", "b.tap"));

    // With its button deleted, b has no control left to take keys, and Escape must still close it.
    // The animations end before the second Escape, since a key pressed during a transition goes
    // nowhere.
    delete b->button;
    window.press(Qt::Key_Escape);
    finishAnimations();
    window.press(Qt::Key_Escape);
    settle();
    // The Space clicks the host's button because the focus has come back to it; the shortcut and
    // the mouse then work as well, which gives the three events in this order.
    window.press(Qt::Key_Space);
    window.press(Qt::Key_F5);
    window.click(hostButton);
    EXPECT_THAT(settle(), ElementsAre("host.click", "host.shortcut", "host.click"));
}

// The focus goes from control to control, and never to a screen's container, which a reader names as nothing: not as
// a screen comes where nothing had the focus, nor as a sheet over it comes and goes, nor as the focused button is
// disabled with nothing else to act; the keys work the screen on top all the same.
TEST_F(PresentationTest, TheFocusGoesFromControlToControlAndNeverToAScreensContainer)
{
    int containersFocused = 0;
    const QMetaObject::Connection following =
        QObject::connect(qApp, &QApplication::focusChanged, [&](QWidget*, QWidget* now) {
            // now is null when the focus goes to no widget; the cast then gives null, and nothing
            // is counted.
            containersFocused += dynamic_cast<const ui::ContainerView*>(now) ? 1 : 0;
        });
    const auto withDefault = [this](const std::string& name) {
        auto result = screen(name);
        // The default control is a button in the screen's view, so the view is loaded before the
        // screen has been presented.
        result->loadViewIfNeeded();
        result->setDefaultControl(result->button);
        return result;
    };
    ASSERT_EQ(QApplication::focusWidget(), nullptr);
    const auto a = withDefault("a");
    window.present(a);
    settle();
    EXPECT_EQ(QApplication::focusWidget(), a->button);
    const auto b = withDefault("b");
    a->present(b, true);
    settle();
    EXPECT_EQ(QApplication::focusWidget(), b->button);
    b->dismiss(true);
    settle();
    EXPECT_EQ(QApplication::focusWidget(), a->button);

    // With no other control to move to, the focus stays on the disabled button, and Escape still
    // reaches the screen.
    a->button->setEnabled(false);
    EXPECT_EQ(QApplication::focusWidget(), a->button);
    window.press(Qt::Key_Escape);
    settle();
    EXPECT_EQ(a->presentingViewController(), nullptr);
    // The connection hangs on the application object and would outlast this test, while its lambda
    // refers to the local counter.
    QObject::disconnect(following);
    EXPECT_EQ(containersFocused, 0);
}

TEST_F(PresentationTest, ReturnThatNothingTakesWorksTheTopScreensDefaultButtonOnce)
{
    const auto a = shown("a");
    // a has a default button although b, above it, has none yet. The first Return therefore shows
    // that the key does not fall through to a covered screen.
    a->setDefaultControl(a->button);
    const auto b = shown("b");
    auto* field = new ui::TextField;
    b->view()->layout()->addWidget(field);
    finishAnimations();

    window.press(Qt::Key_Return);
    EXPECT_THAT(settle(), IsEmpty());

    b->setDefaultControl(b->button);
    window.click(field);
    window.type("x");
    window.press(Qt::Key_Return);
    QWindow* handle = window.widget()->windowHandle();
    // One press of Enter and one marked repeat of it give a single tap. The other of the two taps
    // expected comes from the Return pressed in the field.
    QTest::simulateEvent(handle, true, Qt::Key_Enter, {}, QString(), false);
    QTest::simulateEvent(handle, true, Qt::Key_Enter, {}, QString(), true);
    QTest::keyRelease(handle, Qt::Key_Enter);
    EXPECT_THAT(settle(), ElementsAre("b.tap", "b.tap"));
    EXPECT_TRUE(field->isFirstResponder());

    // While the field has a handler it takes the Return, and the default button gets nothing.
    // Without the handler the key would go to the button, but that is disabled by then, so the
    // second Return leaves no event.
    field->delegate.didPressReturn = noting("field.return");
    window.press(Qt::Key_Return);
    b->button->setEnabled(false);
    field->delegate.didPressReturn = nullptr;
    window.press(Qt::Key_Return);
    EXPECT_THAT(settle(), ElementsAre("field.return"));
}

TEST_F(PresentationTest, AHeldReturnActsOnlyOnTheScreenWhereItWentDown)
{
    const auto a = shown("a");
    const auto b = screen("b");
    a->setDefaultControl(a->button);
    // The screen's own button holds it only weakly, as a screen's presenter would.
    a->button->onTap = [this, screen = std::weak_ptr(a), b] {
        events.push_back("a.tap");
        screen.lock()->present(b, true);
    };
    // A text of several lines takes every repeat of the key as one more line.
    auto* text = new ui::TextView(b->view());
    b->view()->layout()->addWidget(text);
    // Longer than the transition, during which the keys go nowhere.
    constexpr int repeats = 10;
    QWindow* handle = window.widget()->windowHandle();
    // Holds the key for ten repeats of 50 ms, half a second in all. Each repeat is a marked
    // release and a marked press, and the main loop runs in between, so the transition goes on
    // under the held key.
    const auto holdReturn = [&](Qt::Key key) {
        QTest::simulateEvent(handle, true, key, {}, "\r", false);
        for (int repeat = 0; repeat < repeats; ++repeat) {
            time.advance(50ms);
            runMainLoop();
            QTest::simulateEvent(handle, false, key, {}, "\r", true);
            QTest::simulateEvent(handle, true, key, {}, "\r", true);
        }
        QTest::simulateEvent(handle, false, key, {}, "\r", false);
        finishAnimations();
    };

    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        // The text takes the focus as b appears, so repeats that outlast the transition would show
        // up in it as new lines.
        b->onWillAppear = [text] { text->becomeFirstResponder(); };
        holdReturn(key);
        EXPECT_EQ(std::ranges::count(settle(), "a.tap"), 1);
        ASSERT_TRUE(text->isFirstResponder());
        EXPECT_EQ(text->text(), "");

        // This time the key goes down on b, so the text gets the press and all ten repeats: eleven
        // new lines.
        holdReturn(key);
        EXPECT_EQ(text->text(), QString(repeats + 1, '\n')) << "The screen where the key went down has its repeats";
        text->setText({});
        b->dismiss(false);
        settle();
    }
}

TEST_F(PresentationTest, APressWhoseScreenIsCoveredBeforeTheButtonGoesUpIsNoTap)
{
    const auto a = shown("a");
    const QPoint onButton = window.frameOf(a->button).center();
    // The mouse button goes up once while b is still arriving and once when b is in place; in
    // neither case may the press count as a tap on a.
    for (const bool hasTransitionEnded : {false, true}) {
        window.mouseDown(onButton);
        const auto b = screen("b");
        a->present(b, true);
        if (hasTransitionEnded)
            settle();
        window.mouseUp(onButton);
        EXPECT_EQ(std::ranges::count(settle(), "a.tap"), 0) << hasTransitionEnded;

        b->dismiss(false);
        settle();
        EXPECT_FALSE(a->button->isHighlighted());
        window.clickAt(onButton);
        EXPECT_EQ(std::ranges::count(settle(), "a.tap"), 1) << "The press ended without leaving the button stuck";
    }
}

TEST_F(PresentationTest, ASheetOverAScreenTakesNoKeyOrClickInItsFirstHalfSecond)
{
    // Over the host, a screen is what the customer has just asked for.
    const auto a = shown("a");
    window.click(a->button);
    EXPECT_THAT(settle(), ElementsAre("a.tap"));

    const auto sheet = screen("sheet");
    // Presented without an animation, the sheet is in place at once, and its pause is counted from
    // here.
    a->present(sheet, false);
    // Makes the button the target of Return, so that a Return let through in the pause would show
    // as a tap.
    sheet->setDefaultControl(sheet->button);
    events.clear();
    const QPoint onButton = window.frameOf(sheet->button).center();
    QWindow* handle = window.widget()->windowHandle();
    const auto clickAtOnce = [&] {
        window.mouseDown(onButton);
        window.mouseUp(onButton);
    };
    clickAtOnce();
    QTest::keyClick(handle, Qt::Key_Return);
    // The Space and the second click come at 400 ms, still inside the pause. The 100 ms added
    // further down make it 500, and from then on both the mouse and Return work.
    time.advance(400ms);
    sheet->button->setFocus();
    QTest::keyClick(handle, Qt::Key_Space);
    clickAtOnce();
    // Empties the list with no call that might move the clock, as the test depends on exact times.
    EXPECT_THAT(std::exchange(events, {}), IsEmpty());

    time.advance(100ms);
    clickAtOnce();
    QTest::keyClick(handle, Qt::Key_Return);
    EXPECT_THAT(settle(), ElementsAre("sheet.tap", "sheet.tap"));
}

TEST_F(PresentationTest, ASheetThatSlidesInTakesNoClickUntilItHasBeenInPlaceHalfASecond)
{
    const auto a = shown("a");
    const auto sheet = screen("sheet");
    a->present(sheet, true, noting("presented"));
    auto arrival = 0ms;
    // Steps by 10 ms until the completion runs, so the clock stops no more than one step after the
    // arrival. The limit of 2 s keeps the loop from running on if the completion never comes.
    for (; !std::ranges::count(events, "presented") && arrival < 2s; arrival += 10ms)
        time.advance(10ms);
    ASSERT_GT(arrival, 0ms) << "The sheet came without sliding in";
    events.clear();
    const QPoint onButton = window.frameOf(sheet->button).center();
    const auto click = [&] {
        window.mouseDown(onButton);
        window.mouseUp(onButton);
    };

    // The customer has seen the sheet's button where it stays for less than half a second.
    time.advance(450ms);
    // If the pause were counted from present(), any slide longer than 50 ms would have used it up
    // by now and the click would act.
    click();
    EXPECT_THAT(std::exchange(events, {}), IsEmpty()) << "A click " << arrival.count() + 450
                                                      << " ms after the sheet began to slide in, 450 ms after it "
                                                         "came to rest";
    // That makes 550 ms since the arrival, past the pause.
    time.advance(100ms);
    click();
    EXPECT_THAT(settle(), ElementsAre("sheet.tap"));
}

/// A host whose own field has the focus under the flow, and a Return held down on the flow's last screen.
class HeldReturnIntoTheHostTest : public PresentationTest {
protected:
    HeldReturnIntoTheHostTest()
    {
        // The field has the focus before any screen is shown, so it is where keys land again once
        // the flow has gone, and each Return that gets through is noted.
        hostField->show();
        hostField->setFocus();
        QObject::connect(hostField, &QLineEdit::returnPressed, noting("host.return"));
        QObject::connect(new QShortcut(Qt::Key_F5, window.widget()), &QShortcut::activated, noting("host.shortcut"));
    }

    /// A screen whose main button closes it, animated as a flow's last screen goes.
    std::shared_ptr<ProbeScreen> lastScreen()
    {
        const auto last = shown("last");
        last->setDefaultControl(last->button);
        // The handler belongs to the screen's own button, so a strong pointer in it would keep the
        // screen alive in a cycle.
        last->button->onTap = [this, last = std::weak_ptr(last)] {
            events.push_back("last.tap");
            // A test that sets onTap replaces the animated dismissal with its own way of closing.
            if (onTap)
                onTap();
            else if (const auto screen = last.lock())
                screen->dismiss(true);
        };
        return last;
    }

    void send(bool press, Qt::Key key, bool isRepeat)
    {
        QTest::simulateEvent(window.widget()->windowHandle(), press, key, {}, "\r", isRepeat);
    }

    /// Repeats the key for a while, as a keyboard does, long enough for a screen to go meanwhile.
    void repeat(Qt::Key key, int times = 10)
    {
        // Both halves of each repeat are marked. The clock and the main loop move first, so the
        // default ten repeats cover half a second in which the screen can finish leaving.
        for (int each = 0; each < times; ++each) {
            time.advance(50ms);
            runMainLoop();
            send(false, key, true);
            send(true, key, true);
        }
    }

    QLineEdit* hostField = new QLineEdit(window.widget());
    std::function<void()> onTap;
};

TEST_F(HeldReturnIntoTheHostTest, ItsRepeatsAndReleaseDoNotReachTheHostOnceTheFlowHasGone)
{
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        // The press works the default button, which closes the screen, and the repeats then go on
        // past its departure while the host's field has the focus again.
        lastScreen();
        send(true, key, false);
        repeat(key);
        send(false, key, false);
        finishAnimations();
        EXPECT_THAT(settle(), Not(Contains("host.return"))) << key;
        ASSERT_TRUE(hostField->hasFocus());

        // The host's own key, pressed and held there, is the host's.
        send(true, key, false);
        repeat(key, 2);
        send(false, key, false);
        // The field reports repeats as well, so one press and two repeats give three returns when
        // nothing holds the key back.
        EXPECT_THAT(settle(), ElementsAre("host.return", "host.return", "host.return")) << key;
    }
}

TEST_F(HeldReturnIntoTheHostTest, TheCatchLetsGoAtAnythingButTheKeysRepeats)
{
    const auto activity = std::make_shared<ui::ApplicationActivity>();
    // The test's own activity takes the place of the current one, so a case can make the
    // application lose the focus by a call, without the window system.
    const Subscription activityOverride = ui::ApplicationActivity::current().scopedOverride(activity);
    const struct {
        const char* meanwhile;
        std::function<void()> act;
        // How many of the two repeats sent after the act reach the host's field: 2 when the key
        // has been let go, 0 while it is still held back.
        long hostReturns;
    } cases[] = {
        {"nothing", [] {}, 0},
        {"a fresh press of another key", [this] { window.press(Qt::Key_F5); }, 2},
        // The keyboard goes on repeating the key held down, now as Shift+Return.
        {"a modifier pressed, as for a capital letter", [this] { window.press(Qt::Key_Shift); }, 0},
        {"the application losing the focus", [&] { activity->setActive(false); }, 2},
        {"a pause longer than a keyboard's", [this] { time.advance(3s); }, 2},
        {"another flow shown and gone", [this] { lastScreen()->dismiss(false); }, 0},
        {"the host's window destroyed and opened again",
         [this] {
             // The old field is destroyed with its window, so the member is pointed at a new one
             // that reports in the same way. Without it no Return could be counted, and the 0
             // expected would prove nothing.
             window.reopen();
             hostField = new QLineEdit(window.widget());
             hostField->show();
             hostField->setFocus();
             QObject::connect(hostField, &QLineEdit::returnPressed, noting("host.return"));
         },
         0},
    };
    for (const auto& each : cases) {
        // Undoes the case that makes the application inactive, before the next flow is shown.
        activity->setActive(true);
        lastScreen();
        send(true, Qt::Key_Return, false);
        repeat(Qt::Key_Return);
        finishAnimations();
        // The act comes after the flow has gone but with the Return still down, and before the two
        // repeats that are counted.
        each.act();
        repeat(Qt::Key_Return, 2);
        send(false, Qt::Key_Return, false);
        EXPECT_EQ(std::ranges::count(settle(), "host.return"), each.hostReturns) << each.meanwhile;
    }
}

TEST_F(HeldReturnIntoTheHostTest, NorDoesItReachTheHostsShortcuts)
{
    // With the field hidden, a Return on the host is free to reach its shortcut.
    hostField->hide();
    QObject::connect(new QShortcut(Qt::Key_Return, window.widget()), &QShortcut::activated, noting("host.pay"));
    lastScreen();
    send(true, Qt::Key_Return, false);
    repeat(Qt::Key_Return);
    send(false, Qt::Key_Return, false);
    send(true, Qt::Key_Return, false);
    send(false, Qt::Key_Return, false);
    // The one event comes from the second, fresh press; the held key's first press, its ten
    // repeats and its release bring none.
    EXPECT_EQ(std::ranges::count(settle(), "host.pay"), 1);
}

TEST_F(HeldReturnIntoTheHostTest, NorDoesASpaceHeldDownOnTheFlowClickTheHostsButton)
{
    hostField->hide();
    auto* hostButton = new QPushButton("buy", window.widget());
    hostButton->show();
    hostButton->setFocus();
    QObject::connect(hostButton, &QPushButton::clicked, noting("host.click"));
    const auto last = lastScreen();
    last->button->setFocus();
    // As X11 repeats a key that Qt cannot mark: a plain release and a press of the same physical key at once, which a
    // push button takes for a click.
    constexpr quint32 spaceScanCode = 65;
    quint64 at = 1'000;
    const auto sendSpace = [&](bool press) {
        QKeyEvent event(press ? QEvent::KeyPress : QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, spaceScanCode, 0,
                        0, " ");
        // The time and the scan code are all that show a repeat here, as no event is marked. The
        // release and the press of one repeat share the same time, which a hand could not manage.
        event.setTimestamp(at);
        // Makes the event look as if it came from the window system; one built by the program is
        // otherwise not spontaneous.
        QSpontaneKeyEvent::setSpontaneous(&event);
        qApp->notify(window.widget()->windowHandle(), &event);
    };
    sendSpace(true);
    for (int repeat = 0; repeat < 10; ++repeat) {
        time.advance(50ms);
        runMainLoop();
        // The events' own stamps go forward by 40 a repeat, apart from the manual clock, which
        // moves by 50.
        at += 40;
        sendSpace(false);
        sendSpace(true);
    }
    at += 40;
    sendSpace(false);
    // A push button clicks when the Space is released, so a single release and press let through
    // to the host would have added a host.click here.
    EXPECT_THAT(settle(), ElementsAre("last.tap", "last.willDisappear", "last.didDisappear"));
    EXPECT_TRUE(hostButton->hasFocus());
}

TEST_F(HeldReturnIntoTheHostTest, OnlyAReturnHeldDownOnTheFlowIsCaught)
{
    // Closed by a click, the flow leaves the host's keys alone.
    const auto last = lastScreen();
    // The mouse closes the screen with no key down, so the Return that follows is the host's own:
    // one press and two repeats, three returns.
    window.click(last->button);
    finishAnimations();
    send(true, Qt::Key_Return, false);
    repeat(Qt::Key_Return, 2);
    send(false, Qt::Key_Return, false);
    EXPECT_EQ(std::ranges::count(settle(), "host.return"), 3);

    // Gone at once, inside the press, as when the host destroys the flow's coordinator.
    onTap = [this] { window.topViewController()->dismiss(false); };
    // The screen goes while its press is still being delivered, so all three repeats and the
    // release come when no flow is left, and the host must get none of them.
    lastScreen();
    send(true, Qt::Key_Enter, false);
    repeat(Qt::Key_Enter, 3);
    send(false, Qt::Key_Enter, false);
    EXPECT_THAT(settle(), ElementsAre("last.tap", "last.willDisappear", "last.didDisappear"));
}

TEST_F(PresentationTest, AScreenThatIsCoveredOrLeavesStopsEditing)
{
    const auto a = shown("a");
    auto* field = new ui::TextField;
    a->view()->layout()->addWidget(field);
    finishAnimations();
    window.click(field);
    ASSERT_TRUE(field->isFirstResponder());

    shown("b");
    // Typed with b on top: the covered field has lost the focus and must stay empty.
    window.type("x");
    EXPECT_FALSE(field->isFirstResponder());
    EXPECT_EQ(field->text(), "");

    a->dismiss(false);
    // The call above took away b, not a, so the field is on show again and can be edited before a
    // itself goes.
    field->becomeFirstResponder();
    a->dismiss(true);
    // Read with no time passed, so editing has to stop as the dismissal starts and not when its
    // animation ends.
    EXPECT_FALSE(field->isFirstResponder());
}

TEST_F(PresentationTest, TheAreaFollowsTheWindow)
{
    const auto a = shown("a");
    // In 1200 by 900 the area of 390 by 844 is centred: (1200 - 390) / 2 = 405 and (900 - 844) / 2
    // = 28. In 800 by 600 it keeps 16 pixels above and below, so its height is 600 - 32 = 568. The
    // last two windows are filled from edge to edge.
    const struct {
        QSize window;
        QRect area;
        bool isLandscape;
    } cases[] = {
        {{1200, 900}, {405, 28, 390, 844}, false},
        {{800, 600}, {205, 16, 390, 568}, false},
        {{844, 390}, {0, 0, 844, 390}, true},
        {{320, 568}, {0, 0, 320, 568}, false},
    };
    for (const auto& each : cases) {
        window.resize(each.window);
        // A sheet leaves the inset free at the top of the area, so only its top edge differs.
        EXPECT_EQ(window.frameOf(a->view()), each.area.adjusted(0, ui::sheetTopInset, 0, 0));
        EXPECT_EQ(ui::screenSize(), each.area.size());
        EXPECT_EQ(isLandscape(ui::OrientationSource::current()->orientation()), each.isLandscape);
    }
}

TEST_F(PresentationTest, TheKeyWindowIsTheOneThatShowsAFlow)
{
    HostWindow other;
    EXPECT_EQ(ui::currentKeyWindow(), &ui::Window::of(other.widget()));
    // A flow shown in the first window makes that one the key window, though the other was created
    // later.
    shown("a");
    EXPECT_EQ(ui::currentKeyWindow(), &ui::Window::of(window.widget()));
    window.destroy();
    other.destroy();
    EXPECT_EQ(ui::currentKeyWindow(), nullptr);
}

TEST_F(PresentationTest, DestroyingTheWindowInMidTransitionDismissesEverything)
{
    const auto a = shown("a");
    const Subscription notice = a->observeDismissal(noting("a.dismissed"));
    a->present(screen("b"), true, noting("b.presented"));
    // c has to wait while b is arriving. When the window goes, b has had only its willAppear, so
    // it gets just the disappearing pair, and c gets no hook; the completions of both still run,
    // last of all.
    a->present(screen("c"), true, noting("c.presented"));
    time.advance(100ms);

    window.destroy();

    EXPECT_THAT(settle(), ElementsAre("b.willAppear", "b.willDisappear", "a.willDisappear", "b.didDisappear",
                                      "a.didDisappear", "a.dismissed", "b.presented", "c.presented"));
    EXPECT_EQ(a->window(), nullptr);
    EXPECT_TRUE(a->isViewLoaded()) << "a late answer may still update the screen";
}

TEST_F(PresentationTest, TheWindowMayBeDestroyedFromAHookOrACompletion)
{
    const auto a = screen("a");
    // Destroys the window from inside the presentation that is calling this hook. The screen still
    // gets a matching pair of disappearing hooks, and the completion runs.
    a->onWillAppear = [&] { window.destroy(); };
    window.rootViewController()->present(a, true, noting("a.presented"));
    EXPECT_THAT(settle(), ElementsAre("a.willAppear", "a.willDisappear", "a.didDisappear", "a.presented"));

    HostWindow other;
    const auto b = screen("b");
    other.present(b);
    // The completion destroys the window while the callback registered on the next line is still
    // waiting; that one has to run all the same, and last.
    b->dismiss(true, [&] { other.destroy(); });
    b->afterTransition(noting("after"));
    EXPECT_EQ(settle().back(), "after");
}

TEST_F(PresentationTest, ACustomPresentationFollowsThePreferredSize)
{
    struct BottomPanel : ui::PresentationController {
        QRect frameOfPresentedViewInContainerView() const override
        {
            // The panel sits at the bottom, as high as the screen prefers and as wide as its
            // container: 430 in a height of 844 puts its top at 414.
            const int height = presentedViewController()->preferredContentSize().height();
            return {0, containerView()->height() - height, containerView()->width(), height};
        }
        void presentationTransitionWillBegin() override
        {
            dimming = new ui::View(containerView());
            // Half the progress as alpha: 0 at the start and 0.5 when the panel is in place, the
            // two values checked below.
            animateAlongsideTransition([this](double progress) { dimming->setAlpha(progress / 2); });
        }
        ui::View* dimming = nullptr;
    };
    struct Delegate : ui::TransitioningDelegate {
        std::shared_ptr<ui::PresentationController> presentationController() override { return panel; }
        // One panel is kept and handed out, so that the test can look at the dimming view of the
        // one in use.
        std::shared_ptr<BottomPanel> panel = std::make_shared<BottomPanel>();
    };
    const auto delegate = std::make_shared<Delegate>();
    const auto a = screen("a");
    a->setModalPresentationStyle(ui::ModalPresentationStyle::custom);
    a->setTransitioningDelegate(delegate);
    a->setPreferredContentSize({0, 430});

    window.rootViewController()->present(a, true);
    // Read before the clock has moved: the panel starts just under the window's lower edge.
    EXPECT_EQ(window.frameOf(a->view()).top(), phoneSize.height());
    EXPECT_EQ(delegate->panel->dimming->alpha(), 0);
    finishAnimations();
    EXPECT_EQ(window.frameOf(a->view()), QRect(0, 414, 390, 430));
    EXPECT_EQ(delegate->panel->dimming->alpha(), 0.5);
    EXPECT_TRUE(delegate->panel->dimming->isVisible());

    // The new height takes effect at once with the panel in place: 844 - 600 = 244, with no
    // animation to wait for.
    a->setPreferredContentSize({0, 600});
    EXPECT_EQ(window.frameOf(a->view()), QRect(0, 244, 390, 600));
}

TEST_F(PresentationTest, AnAlertRunsOneHandlerAfterItHasGone)
{
    const auto a = shown("a");
    a->present(alert(), true);
    window.saveScreen("ui-alert");
    // Past the pause in which the new alert takes no click.
    time.advance(500ms);
    // The first choice stands. A click beside the alert or an Escape cancels, and the click on the
    // other action comes too late to count. The list is still empty straight afterwards, because
    // the handler waits until the alert has gone.
    window.clickAt({10, 422});
    window.press(Qt::Key_Escape);
    window.click("Удалить");
    EXPECT_THAT(events, IsEmpty());
    EXPECT_THAT(settle(), ElementsAre("cancel"));
    EXPECT_EQ(window.topViewController(), a);
}

} // namespace
} // namespace parvelo::test
