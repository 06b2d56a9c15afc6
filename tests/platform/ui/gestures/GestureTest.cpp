/*
 * Checks how tap, press and pan recognizers on nested views, and a button inside them, share out
 * one touch. The fixture puts the button in an inner view and that in an outer one, so the height
 * of a point decides which of them lie under it. Handlers append names to the events list, and
 * each test compares what settle() returns with the order it expects.
 */
#include "platform/ui/gestures/PanGestureRecognizer.h"
#include "platform/ui/gestures/PressGestureRecognizer.h"
#include "platform/ui/gestures/TapGestureRecognizer.h"
#include "tests/support/ProbeScreen.h"

#include <QTest>

namespace parvelo::test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using ui::GestureState;

class GestureTest : public ProbeScreenTest {
protected:
    GestureTest()
    {
        // A y below 100 falls on the button, from there to 300 on the inner view, and from there
        // to 600 on the outer view alone.
        outer->setFixedHeight(600);
        inner->setGeometry(0, 0, 390, 300);
        button->setGeometry(0, 0, 390, 100);
        button->onTap = noting("button");
        window.showView(outer);
    }

    ui::GestureRecognizer::Handler notingStates(const std::string& name)
    {
        // The name is copied into the handler, which outlives this call. States other than the
        // three listed leave no event, so the moves of a pan do not fill the expected lists.
        return [this, name](ui::GestureRecognizer& recognizer) {
            const std::map<GestureState, std::string> names{{GestureState::began, ".began"},
                                                            {GestureState::ended, ".ended"},
                                                            {GestureState::cancelled, ".cancelled"}};
            if (names.contains(recognizer.state()))
                events.push_back(name + names.at(recognizer.state()));
        };
    }

    ui::View* outer = new ui::View;
    ui::View* inner = new ui::View(outer);
    ui::Button* button = new ui::Button("button", inner);
};

TEST_F(GestureTest, OnlyTheInnermostTargetGetsATap)
{
    new ui::TapGestureRecognizer(outer, noting("outer"));
    new ui::TapGestureRecognizer(inner, noting("inner"));
    for (const int y : {50, 200, 500})
        window.clickAt({100, y});
    // A touch that travels 30 pixels is no tap, so this drag adds nothing to the three clicks.
    window.drag({100, 200}, {30, 0});
    EXPECT_THAT(settle(), ElementsAre("button", "inner", "outer"));

    EXPECT_TRUE(ui::removeGestureRecognizers<ui::TapGestureRecognizer>(inner));
    window.clickAt({100, 200});
    EXPECT_THAT(settle(), ElementsAre("outer"));
}

TEST_F(GestureTest, ATapMayDestroyItsView)
{
    // The handler deletes the view that its own recognizer is attached to. That click must not
    // pass on to the outer view; only the next one, with the inner view gone, does.
    new ui::TapGestureRecognizer(inner, [&] { delete inner; });
    new ui::TapGestureRecognizer(outer, noting("outer"));
    window.clickAt({100, 200});
    EXPECT_THAT(settle(), IsEmpty());
    window.clickAt({100, 200});
    EXPECT_THAT(settle(), ElementsAre("outer"));
}

TEST_F(GestureTest, APanTakesTheTouchFromAButtonAndFromAPress)
{
    new ui::PressGestureRecognizer(inner, notingStates("press"));
    QPointF translation;
    QPointF velocity;
    auto* pan = new ui::PanGestureRecognizer(outer, [&](ui::PanGestureRecognizer& recognizer) {
        translation = recognizer.translation();
        velocity = recognizer.velocity();
    });
    // A second handler on the same pan: the first copies its figures, this one notes its states.
    pan->addHandler(notingStates("pan"));

    window.clickAt({100, 50});
    EXPECT_THAT(settle(), ElementsAre("press.began", "press.ended", "button"));

    // 200 pixels in 400 ms are 500 pixels a second, the speed expected below give or take 25.
    window.drag({100, 50}, {200, 0}, 400ms);
    EXPECT_THAT(settle(), ElementsAre("press.began", "press.cancelled", "pan.began", "pan.ended"));
    EXPECT_FALSE(button->isHighlighted());
    EXPECT_EQ(translation, QPointF(200, 0));
    EXPECT_NEAR(velocity.x(), 500, 25);
}

TEST_F(GestureTest, NestedPansCompeteUnlessOneAllowsCompany)
{
    auto* innerPan = new ui::PanGestureRecognizer(inner, notingStates("inner"));
    auto* outerPan = new ui::PanGestureRecognizer(outer, notingStates("outer"));
    const auto drag = [&] {
        window.drag({100, 200}, {0, 50});
        return settle();
    };

    EXPECT_THAT(drag(), ElementsAre("inner.began", "inner.ended"));
    // The consent of one side is enough: the inner pan has no such closure, and both still run.
    outerPan->shouldRecognizeSimultaneouslyWith = [](const ui::GestureRecognizer&) { return true; };
    EXPECT_THAT(drag(), ElementsAre("inner.began", "outer.began", "inner.ended", "outer.ended"));
    // Switching the inner pan off cancels the drag it has begun; switching it on again readies it
    // for the next drag and does not bring it back into this one.
    outerPan->shouldBegin = [&] {
        innerPan->setEnabled(false);
        innerPan->setEnabled(true);
        return true;
    };
    EXPECT_THAT(drag(), ElementsAre("inner.began", "inner.cancelled", "outer.began", "outer.ended"));
    innerPan->shouldBegin = [] { return false; };
    EXPECT_THAT(drag(), ElementsAre("outer.began", "outer.ended"));
}

TEST_F(GestureTest, AFingerWorksLikeTheMouse)
{
    new ui::TapGestureRecognizer(inner, noting("tap"));
    new ui::PanGestureRecognizer(outer, notingStates("pan"));
    const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
    // QTest sends a touch sequence as the temporary is destroyed at the end of its statement, so
    // each line below is an event of its own.
    const auto finger = [&] { return QTest::touchEvent(window.widget()->windowHandle(), screen.get()); };

    finger().press(0, {100, 200});
    finger().release(0, {100, 200});
    finger().press(0, {100, 250});
    finger().move(0, {100, 290});
    finger().release(0, {100, 290});
    EXPECT_THAT(settle(), ElementsAre("tap", "pan.began", "pan.ended"));
}

} // namespace
} // namespace parvelo::test
