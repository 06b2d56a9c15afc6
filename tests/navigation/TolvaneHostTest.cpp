/*
 * Tests how a host starts coordinators, delivers their results and takes their screens away, above
 * all when starts, finishes and dismissals overlap. Each Step shows a probe screen that logs its
 * appearance events, and the fixture's completions add "name=result" to the same list, so one list
 * gives the order of results and transitions. The tests rely on settle() to run what is pending
 * and to hand over the events gathered so far, leaving the list empty. Time is advanced by hand
 * where a test has to look into the middle of an animation.
 */
#include "ParveloSDK/Navigation/TolvaneHost.h"

#include "ParveloSDK/Navigation/PaymentMethodsNavigationController.h"
#include "ParveloSDK/Navigation/WindowHost.h"
#include "ParveloSDK/Theme/Controls/NavigationBarCloseButton.h"
#include "ParveloSDK/Theme/ProductPalette.h"
#include "platform/core/Lifetime.h"
#include "platform/ui/alerts/AlertController.h"
#include "platform/ui/drawing/Appearance.h"
#include "tests/support/ProbeScreen.h"

namespace parvelo::test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

/// Its screen's button finishes it with 1.
template <class Base>
class Step : public Base {
public:
    Step(std::string name, Events& events)
        : name(std::move(name))
        , m_events(events)
    {
    }

    const std::string name;
    // Weak, so that a step does not keep its own screen alive. An expired pointer tells the tests
    // that the screen was not made yet or is already gone.
    std::weak_ptr<ProbeScreen> screen;

protected:
    // Runs when the host really starts the step, which can be later than the call that asked for
    // it. Tests use this to tell a waiting start from one that is showing.
    std::shared_ptr<ui::ViewController> viewController() override
    {
        const auto made = std::make_shared<ProbeScreen>(name, m_events);
        made->loadViewIfNeeded();
        // The step is held weakly, so a screen does not keep its coordinator alive through its own
        // button. The explicit "this->" is needed because the base class depends on a template
        // parameter.
        made->button->onTap = ifAlive(this->weak_from_this(), [this] { this->finish(1); });
        screen = made;
        return made;
    }

private:
    Events& m_events;
};

using ModalStep = Step<ModalCoordinator<int>>;
using NavigationStep = Step<NavigationCoordinator<int>>;

class TolvaneHostTest : public ProbeScreenTest {
protected:
    TolvaneHostTest()
    {
        // Each test starts with the root on screen and, after settling, with an empty list of
        // events.
        root = startNavigation(*host, "root");
        settle();
    }

    // Logs the result before it runs the follow-up. When a follow-up finishes the parent, the
    // child's line therefore stands before the parent's.
    CoordinatorCompletion<ModalStep> reporting(const std::string& name, std::function<void()> then)
    {
        return [=, this](std::optional<int> result) {
            events.push_back(name + "=" + (result ? std::to_string(*result) : "none"));
            callIfSet(then);
        };
    }

    // Takes either a host or a step's navigation. The step is returned at once, whether the host
    // shows it now, later or not at all.
    std::shared_ptr<ModalStep> startModal(auto&& from, const std::string& name, std::function<void()> then = {})
    {
        auto step = std::make_shared<ModalStep>(name, events);
        from.startModal(step, true, reporting(name, std::move(then)));
        return step;
    }

    std::shared_ptr<NavigationStep> startNavigation(auto&& from, const std::string& name,
                                                    std::function<void()> then = {})
    {
        // Each call gets a navigation controller of its own, so the step arrives as a new stack
        // instead of being pushed onto an existing one.
        auto step = std::make_shared<NavigationStep>(name, events);
        from.startNavigation(step, std::make_shared<GlobalNavigationController>(), true, reporting(name, then));
        return step;
    }

    /// Starts a coordinator in the root coordinator's navigation controller.
    std::shared_ptr<NavigationStep> push(auto&& from, const std::string& name, std::function<void()> then = {})
    {
        auto step = std::make_shared<NavigationStep>(name, events);
        // Needs the root's screen to be alive, since the controller is taken from it.
        from.startNavigation(step, root->screen.lock()->navigationController(), true, reporting(name, then));
        // Settling also discards the events of the push, so the checks that follow see what
        // happens afterwards.
        settle();
        return step;
    }

    std::shared_ptr<TolvaneHost> host = std::make_shared<TolvaneHost>(window.rootViewController());
    std::shared_ptr<NavigationStep> root;
};

TEST_F(TolvaneHostTest, OneTapDeliversResultsInnermostFirstAndThenDismissesOnce)
{
    // The completions form a chain: one tap finishes "inner" with 1, whose completion finishes
    // "middle" with 2, whose completion finishes the root with 3.
    const auto middle = startNavigation(root->navigation(), "middle", [&] { root->finish(3); });
    startModal(middle->navigation(), "inner", [&] { middle->finish(2); });
    settle();

    window.click("inner");
    time.advance(450ms);

    // The three willDisappear events stand together before the first didDisappear, which shows a
    // single dismissal. Separate ones would alternate the two.
    EXPECT_THAT(events,
                ElementsAre("inner=1", "middle=2", "root=3", "inner.willDisappear", "middle.willDisappear",
                            "root.willDisappear", "inner.didDisappear", "middle.didDisappear", "root.didDisappear"));
    EXPECT_EQ(window.topViewController(), window.rootViewController());
}

TEST_F(TolvaneHostTest, OnlyTheFirstStartOfACompletionRunsAndOnlyAfterTheDismissal)
{
    const auto child = startModal(root->navigation(), "child", [&] {
        startNavigation(root->navigation(), "first");
        startModal(root->navigation(), "second");
    });
    settle();

    child->finish(std::nullopt);
    // The first finish counts, even though it carried no value. This one must not report again.
    child->finish(1);

    EXPECT_THAT(settle(), ElementsAre("child=none", "child.willDisappear", "child.didDisappear", "first.willAppear",
                                      "first.didAppear"));
}

TEST_F(TolvaneHostTest, AStartDuringADismissalWaitsForIt)
{
    // A dismissal can begin with the customer, here through Escape, or with a finish. A start has
    // to wait for both.
    for (const bool isSwiped : {false, true}) {
        const auto child = startModal(root->navigation(), "child");
        settle();
        if (isSwiped)
            window.press(Qt::Key_Escape);
        else
            child->finish(1);
        // Stops in the middle of the dismissal, so that the next start is asked for while the old
        // screen is still leaving.
        time.advance(100ms);

        const auto retry = startNavigation(root->navigation(), "retry");
        EXPECT_TRUE(retry->screen.expired());
        settle();
        // Seeing the screen is not enough: the tap shows that the delayed start also takes input
        // and reports its result.
        window.click("retry");
        EXPECT_THAT(settle(), ElementsAre("retry=1", "retry.willDisappear", "retry.didDisappear"));
        EXPECT_EQ(window.topViewController(), root->screen.lock());
    }
}

TEST_F(TolvaneHostTest, AFinishedChildIsPoppedAndHoldsBackTheNextStart)
{
    // Declared outside because the completion fills it when the child finishes.
    std::shared_ptr<ModalStep> next;
    const auto child = push(root->navigation(), "child", [&] { next = startModal(root->navigation(), "next"); });
    ASSERT_EQ(child->screen.lock()->navigationController(), root->screen.lock()->navigationController());

    window.click("child");
    // The pop lasts 250 ms. At 240 ms the next screen does not exist yet, and 10 ms later it does.
    time.advance(240ms);
    EXPECT_TRUE(next->screen.expired());
    time.advance(10ms);
    EXPECT_FALSE(next->screen.expired());

    settle();
    window.click("next");
    settle();
    EXPECT_EQ(window.topViewController(), root->screen.lock());
}

TEST_F(TolvaneHostTest, AFinishedChildTakesLaterChildrenAndPresentedScreensAlong)
{
    const auto first = push(root->navigation(), "first");
    const auto second = push(first->navigation(), "second");
    startModal(second->navigation(), "sheet");
    settle();

    first->finish(1);

    // Only "first" reports: the coordinators above it go along without a result. It has no screen
    // events, as "second" already covered it. The pop beneath the sheet ends before the sheet
    // itself leaves.
    EXPECT_THAT(settle(), ElementsAre("first=1", "second.willDisappear", "root.willAppear", "second.didDisappear",
                                      "root.didAppear", "sheet.willDisappear", "sheet.didDisappear"));
}

TEST_F(TolvaneHostTest, AChildOfANavigationRootReportsNoResultWhenTheCustomerGoesBack)
{
    // This host stands on a navigation controller that is already showing, not on the window's own
    // screen.
    const auto inner = std::make_shared<TolvaneHost>(root->screen.lock()->navigationController());
    push(*inner, "child");

    window.click("navigationBack");

    // The list also holds the screen events of the way back, so the result is counted by itself.
    EXPECT_THAT(settle(), testing::Contains("child=none").Times(1));
    EXPECT_EQ(window.topViewController(), root->screen.lock());
}

TEST_F(TolvaneHostTest, ASwipeReportsNoResultOnce)
{
    const auto child = startModal(root->navigation(), "child", [&] { startModal(root->navigation(), "next"); });
    settle();

    window.press(Qt::Key_Escape);
    // Ends the swipe without emptying the list, so the check below still sees the events from
    // before the late finish.
    finishAnimations();
    child->finish(1);

    // After a swipe the result follows didDisappear, because the customer's dismissal is what ends
    // the child. A finish called in code reports before willDisappear.
    EXPECT_THAT(settle(), ElementsAre("child.willDisappear", "child.didDisappear", "child=none", "next.willAppear",
                                      "next.didAppear"));
}

TEST_F(TolvaneHostTest, AFinishBeforeTheStartIsIgnoredAndAnEmptyResultArrivesAsNone)
{
    struct Notice : AdaptiveCoordinator<NoResult> {
        std::shared_ptr<ui::ViewController> viewController() override { return std::make_shared<ui::ViewController>(); }
    };
    const auto notice = std::make_shared<Notice>();
    // A finish before the start is dropped without being used up: the same coordinator can still
    // start and finish below.
    notice->finish(std::nullopt);
    root->navigation().startModal(notice, true, [&](auto result) { events.push_back(result ? "value" : "none"); });
    EXPECT_THAT(settle(), IsEmpty());

    notice->finish(std::nullopt);
    EXPECT_THAT(settle(), ElementsAre("none"));
}

TEST_F(TolvaneHostTest, AScreenDestroyedWithoutADismissalReportsNoResult)
{
    auto neverShown = std::make_shared<ui::ViewController>();
    const auto otherHost = std::make_shared<TolvaneHost>(neverShown);
    startModal(*otherHost, "lost");
    // Drops the last strong reference to the screen. A host that held its screen strongly would
    // keep it alive, and the result would never come.
    neverShown.reset();
    EXPECT_THAT(settle(), ElementsAre("lost=none"));

    // The pointer is null by now, so this host has no screen to start from. The start is dropped
    // without a report.
    startModal(*std::make_shared<TolvaneHost>(neverShown), "homeless");
    EXPECT_THAT(settle(), IsEmpty());
}

TEST_F(TolvaneHostTest, ADroppedCoordinatorReportsNothingAndStartsNothing)
{
    const auto middle = startModal(root->navigation(), "middle");
    const auto inner = startModal(middle->navigation(), "inner");
    const auto top = startModal(inner->navigation(), "top");
    settle();

    top->finish(1);
    // The dismissal of "top" is still running, so this start is held back. The finish of "middle"
    // then drops "inner" and the held start with it, and the finish of "inner" comes too late to
    // report.
    startModal(inner->navigation(), "held");
    middle->finish(2);
    inner->finish(3);
    // "middle=2" stands before "top.didDisappear": a result is delivered at once, while the
    // dismissal it causes waits for the running one.
    EXPECT_THAT(settle(),
                ElementsAre("top=1", "top.willDisappear", "middle=2", "top.didDisappear", "inner.willDisappear",
                            "middle.willDisappear", "inner.didDisappear", "middle.didDisappear"));

    startModal(inner->navigation(), "late");
    startNavigation(middle->navigation(), "late");
    EXPECT_THAT(settle(), IsEmpty());
}

TEST_F(TolvaneHostTest, NothingStartsOnceTheRootHasFinished)
{
    // The successor is asked for first and the root finishes after it, so the finish has to
    // discard a start that is already waiting.
    const auto child = startModal(root->navigation(), "child", [&] {
        startModal(root->navigation(), "successor");
        root->finish(1);
    });
    child->finish(1);
    settle();

    startModal(*host, "late");
    // The exchange gives up the fixture's reference and leaves a weak one to watch with. With the
    // root finished, nothing else may keep the host alive.
    const std::weak_ptr<TolvaneHost> weakHost = std::exchange(host, nullptr);
    root.reset();
    EXPECT_TRUE(weakHost.expired());
    // The child outlives its host. Its navigation must still accept calls and do nothing.
    startModal(child->navigation(), "later");

    EXPECT_THAT(settle(), IsEmpty());
    EXPECT_EQ(window.topViewController(), window.rootViewController());
}

TEST_F(TolvaneHostTest, AModalCoordinatorOfAReleasedHostReportsAndStartsNothing)
{
    auto otherHost = std::make_shared<TolvaneHost>(root->screen.lock());
    const auto orphan = startModal(*otherHost, "orphan");
    settle();

    // The flow ends with this reference. A flow with a navigation root differs:
    // TheFlowOwnsItselfUntilTheWindowIsDestroyed drops its host in the same way and goes on.
    otherHost.reset();
    orphan->finish(1);
    startModal(orphan->navigation(), "late");

    EXPECT_THAT(settle(), IsEmpty());
    EXPECT_EQ(window.topViewController(), orphan->screen.lock()) << "a host that goes away takes no screen along";
}

TEST_F(TolvaneHostTest, OverAnAlertOnlyAModalStartShows)
{
    root->screen.lock()->present(std::make_shared<ui::AlertController>("alert", ""), false);
    // The alert cannot take a navigation start, and that start must not hold back the modal one
    // after it either.
    startNavigation(root->navigation(), "navigation");
    startModal(root->navigation(), "modal");
    EXPECT_THAT(settle(), ElementsAre("modal.willAppear", "modal.didAppear"));
}

TEST_F(TolvaneHostTest, TheFlowOwnsItselfUntilTheWindowIsDestroyed)
{
    startModal(root->navigation(), "child");
    const std::weak_ptr<TolvaneHost> weakHost = std::exchange(host, nullptr);
    const std::weak_ptr<NavigationStep> weakRoot = std::exchange(root, nullptr);
    settle();
    // Neither the host nor the root is held by the test any more, yet both live on with the
    // screens they show.
    EXPECT_FALSE(weakHost.expired());

    window.destroy();

    // Both screens are gone before either result is reported, and the child reports before the
    // root. The flow then releases itself, as the expired pointers show.
    EXPECT_THAT(settle(), ElementsAre("child.willDisappear", "root.willDisappear", "child.didDisappear",
                                      "root.didDisappear", "child=none", "root=none"));
    EXPECT_TRUE(weakHost.expired());
    EXPECT_TRUE(weakRoot.expired());
}

TEST_F(TolvaneHostTest, AClosedHostTakesEveryScreenAwayAtOnceAndOnlyTheRootReports)
{
    const auto child = startModal(root->navigation(), "child");
    push(child->navigation(), "pushed");
    settle();
    // Not settled on purpose: the close has to deal with a start that is still under way.
    startModal(child->navigation(), "arriving");

    host->close();
    const Events closing = settle();
    EXPECT_EQ(window.topViewController(), window.rootViewController());
    // Results contain "=" and screen events do not, so this counts results. One result, together
    // with the check for "root=none" below, means that the child, the pushed step and the arriving
    // one stay silent.
    EXPECT_EQ(std::ranges::count_if(closing, [](const std::string& event) { return event.find('=') != event.npos; }),
              1);
    EXPECT_THAT(closing, testing::Contains("root=none"));

    // After the close, further starts, finishes and a second close have to be harmless and silent.
    startModal(child->navigation(), "late");
    child->finish(1);
    host->close();
    const std::weak_ptr<TolvaneHost> weakHost = std::exchange(host, nullptr);
    const std::weak_ptr<NavigationStep> weakRoot = std::exchange(root, nullptr);
    EXPECT_THAT(settle(), IsEmpty());
    EXPECT_TRUE(weakHost.expired());
    EXPECT_TRUE(weakRoot.expired());
    EXPECT_EQ(window.topViewController(), window.rootViewController());
}

// While it waits, its close is the flow's, and nothing else of it takes input.
TEST_F(TolvaneHostTest, AHeldScreenStaysUntilTheNextScreenHasCoveredItAndThenGoesBeneathIt)
{
    const auto child = startNavigation(root->navigation(), "child", [&] {
        // Called from the completion, that is, after the result is delivered and before the screen
        // would be dismissed, so the child's screen stays.
        root->navigation().holdFinishedScreens([&] { events.push_back("flow closed"); });
    });
    settle();
    // The screen's own close is disabled and logs a different text. The tap further down must
    // therefore reach the flow's close, not this one.
    auto ownClose = std::make_shared<NavigationBarCloseButton>([&] { events.push_back("child closed"); });
    ownClose->setEnabled(false);
    child->screen.lock()->navigationItem().setRightBarButtonItem(ownClose);
    window.click("child");
    time.advance(1s);
    EXPECT_THAT(settle(), ElementsAre("child=1"));
    EXPECT_EQ(window.topViewController(), child->screen.lock());
    EXPECT_FALSE(ui::acceptsInteraction(*child->screen.lock()->button)) << "it takes input while it waits";
    // Escape would normally dismiss the screen and Return could press its button. A held screen
    // must do neither.
    window.press(Qt::Key_Escape);
    window.press(Qt::Key_Return);
    EXPECT_THAT(settle(), IsEmpty()) << "it takes keys while it waits";
    window.click("navigationRight");
    EXPECT_THAT(settle(), ElementsAre("flow closed"));

    const auto next = startNavigation(root->navigation(), "next");
    // Part of the way through the arrival of "next", the held screen still has to be there, or the
    // root would show through.
    time.advance(200ms);
    EXPECT_FALSE(child->screen.expired()) << "gone before it was covered";
    // The child leaves after "next.didAppear", when it is covered and its going cannot be seen.
    EXPECT_THAT(settle(),
                ElementsAre("next.willAppear", "next.didAppear", "child.willDisappear", "child.didDisappear"));
    EXPECT_TRUE(child->screen.expired());
    const auto rootStack = root->screen.lock()->navigationController();
    // The next screen hangs from the root's stack and not from the held screen, whose removal
    // would otherwise take it along.
    EXPECT_EQ(next->screen.lock()->navigationController()->presentingViewController(), rootStack);

    window.click("next");
    EXPECT_THAT(settle(), ElementsAre("next=1", "next.willDisappear", "next.didDisappear"));
    EXPECT_EQ(window.topViewController(), root->screen.lock());
}

TEST_F(TolvaneHostTest, AHeldScreenGoesWhenRevealedDismissedPushedUnderOrWithTheFlow)
{
    enum class Way { revealed, dismissed, pushedUnder, rootFinished, closed };
    // Each pass makes its own host and root, because two of the five ways end the flow.
    for (const Way way : {Way::revealed, Way::dismissed, Way::pushedUnder, Way::rootFinished, Way::closed}) {
        SCOPED_TRACE(static_cast<int>(way));
        host = std::make_shared<TolvaneHost>(window.rootViewController());
        root = startNavigation(*host, "root");
        const auto child = startModal(root->navigation(), "child", [&] { root->navigation().holdFinishedScreens({}); });
        settle();
        child->finish(1);
        settle();
        // Makes sure that the finished child really is held. Without it, a child dismissed in the
        // usual way would pass the later checks.
        ASSERT_EQ(window.topViewController(), child->screen.lock());

        // The root is what should show once the held screen has gone, except after a push, which
        // puts its own screen on top.
        std::shared_ptr<ui::ViewController> expectedTop = root->screen.lock();
        switch (way) {
        case Way::revealed: root->navigation().revealHeldScreens(); break;
        case Way::dismissed: child->screen.lock()->dismissFromPresenter(true); break;
        case Way::pushedUnder: expectedTop = push(root->navigation(), "pushed")->screen.lock(); break;
        case Way::rootFinished: root->finish(1); break;
        case Way::closed: host->close(); break;
        }
        settle();
        EXPECT_TRUE(child->screen.expired());
        if (way == Way::rootFinished || way == Way::closed) {
            EXPECT_EQ(window.topViewController(), window.rootViewController());
            // The flow is over, so there is nothing left to start from.
            continue;
        }
        EXPECT_EQ(window.topViewController(), expectedTop);
        const auto next = startModal(root->navigation(), "next");
        settle();
        EXPECT_EQ(window.topViewController(), next->screen.lock()) << "a later start shows as usual";
        // Clears the window for the next pass.
        root->finish(1);
        settle();
    }
}

TEST_F(TolvaneHostTest, ThePaymentMethodsFadeInAndOutWithoutABar)
{
    const auto navigation = std::make_shared<PaymentMethodsNavigationController>();
    const auto methods = std::make_shared<NavigationStep>("methods", events);
    root->navigation().startNavigation(methods, navigation, true, {});

    // The fade takes about 200 ms: at 100 ms the view is near half its opacity, and 101 ms later
    // it has just passed the end.
    time.advance(100ms);
    EXPECT_NEAR(navigation->view()->alpha(), 0.5, 0.1);
    // The screen starts at the window's top left corner and fills it, which leaves no room for a
    // bar above.
    EXPECT_EQ(window.frameOf(methods->screen.lock()->view()), QRect(QPoint(), phoneSize));
    time.advance(101ms);
    EXPECT_EQ(navigation->view()->alpha(), 1);
    EXPECT_TRUE(root->screen.lock()->view()->isVisible());

    window.click("methods");
    time.advance(100ms);
    EXPECT_NEAR(navigation->view()->alpha(), 0.5, 0.1);
    time.advance(101ms);
    // At the end of the fade out the view is taken off its parent, not just left transparent over
    // the root, where it could still catch input.
    EXPECT_EQ(navigation->view()->parentWidget(), nullptr);
}

TEST_F(TolvaneHostTest, TheFlowsBarAndScreensStayWhiteInADarkHost)
{
    // The override comes after the root is on screen, so the bar and the view must also hold their
    // colour through a change of appearance.
    ui::overrideAppearance(*window.widget(), ui::Appearance::dark);
    const auto navigationController = root->screen.lock()->navigationController();
    const auto colourAt = [](QWidget* widget) { return widget->grab().toImage().pixelColor(2, 2); };

    EXPECT_EQ(colourAt(navigationController->navigationBar()), ProductPalette::background);
    EXPECT_EQ(colourAt(root->screen.lock()->view()), ProductPalette::background);
}

TEST_F(TolvaneHostTest, AWindowHostRunsOneFlowAfterAnother)
{
    root->finish(1);
    WindowHost windowHost(window.widget());
    startModal(windowHost, "first");
    finishAnimations();
    window.click("first");
    // Started straight after the tap, without waiting for the first flow's screen to leave.
    startModal(windowHost, "second");
    finishAnimations();
    EXPECT_THAT(window.texts(), ElementsAre("second"));
}

} // namespace
} // namespace parvelo::test
