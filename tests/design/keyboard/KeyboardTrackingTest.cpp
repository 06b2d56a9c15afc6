/*
 * Checks the helpers that follow the on-screen keyboard: observers, a layout guide, a margin
 * adjuster and a scrolling stack container. Most tests raise and drop the keyboard by giving a
 * field focus and taking it away, then compare heights and insets. The frame observation test
 * sends notifications itself, without a field.
 */
#include "kits/design/containers/BRMStackViewContainer.h"
#include "kits/design/keyboard/BottomConstraintKeyboardAdjuster.h"
#include "kits/design/keyboard/KeyboardLayoutGuide.h"
#include "kits/design/keyboard/SFKeyboardFrameChangeObservation.h"
#include "platform/ui/text/TextField.h"
#include "tests/platform/text/TextScreenFixture.h"

#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace parvelo::design {

namespace {

class KeyboardTrackingTest : public test::TextScreenFixture {
protected:
    // The accessory bar gives the keyboard its height, so the 300 in the tests below comes from
    // here.
    KeyboardTrackingTest()
    {
        bar.setFixedHeight(300);
        field->setInputAccessoryView(&bar);
    }

    // Animations are finished and layout settled before returning, so callers see final values,
    // not ones on the way.
    void setKeyboardShown(bool shown)
    {
        shown ? field->becomeFirstResponder() : field->resignFirstResponder();
        test::finishAnimations();
        settle();
    }

    /// Where the 600-point page and the keyboard overlap.
    static constexpr int overlap = 600 + 300 - test::phoneSize.height();

    ui::View bar;
    ui::TextField* field = add<ui::TextField>();
};

TEST_F(KeyboardTrackingTest, AnObserverCallsTheLatestHandlerWhileEnabledAndSubscribed)
{
    QStringList calls;
    auto observer = std::make_unique<KeyboardObserver>();
    const auto record = [&](const QString& name) {
        return [&calls, name](KeyboardEvent, const KeyboardAnimationInfo&) { calls << name; };
    };
    observer->on({KeyboardEvent::willShow, KeyboardEvent::willHide}, record("first"));
    // This replaces the handler for willShow only; willHide keeps "first".
    observer->on({KeyboardEvent::willShow}, record("second"));
    setKeyboardShown(true);
    setKeyboardShown(false);

    observer->isEnabled = false;
    setKeyboardShown(true);
    // Enabled again before unsubscribing, so that the silence on the next hide is due to
    // unsubscribe() alone. Subscribing later brings the handlers back without another on().
    observer->isEnabled = true;
    observer->unsubscribe();
    setKeyboardShown(false);
    observer->subscribe();
    setKeyboardShown(true);
    observer.reset();
    setKeyboardShown(false);

    EXPECT_EQ(calls, QStringList({"second", "first", "second"}));
}

TEST(KeyboardFrameChangeTest, EachLivingObserverIsToldOnceAndAnUnknownCurveIsLinear)
{
    struct Recorder : SFKeyboardFrameChangeObserver {
        void keyboardFrameWillChange(const QRect&, const QRect&, const AnimationInfo& info) override
        {
            curves.push_back(info.options);
        }
        std::vector<AnimationCurve> curves;
    };
    SFKeyboardFrameChangeObservation observation;
    const auto recorder = std::make_shared<Recorder>();
    // This observer is owned only by the argument, so nothing else keeps it alive when the
    // notifications arrive.
    observation.addObserver(std::make_shared<Recorder>());
    observation.addObserver(recorder);
    // Adding the same observer twice must not double its calls: two notifications give two curves.
    // Curve 7 is not a known one and becomes linear, while 2 is easeOut.
    observation.addObserver(recorder);

    ui::keyboardNotifications().notify({.event = KeyboardEvent::willChangeFrame, .curve = 7});
    ui::keyboardNotifications().notify({.event = KeyboardEvent::willChangeFrame, .curve = 2});

    EXPECT_EQ(recorder->curves, std::vector({AnimationCurve::linear, AnimationCurve::easeOut}));
}

TEST_F(KeyboardTrackingTest, AGuideLaysItsViewOutAndALateOneStartsAtThePresentHeight)
{
    auto* owner = add<ui::View>(400);
    int freeHeight = 0;
    // The guide is fetched during layout, so freeHeight is renewed only if a keyboard change makes
    // the owner lay out again. With the keyboard up it is 400 − 300 = 100.
    owner->onLayout = [&] { freeHeight = keyboardLayoutGuide(*owner).layoutFrame().top(); };
    owner->layoutIfNeeded();

    setKeyboardShown(true);
    EXPECT_EQ(freeHeight, 100);
    delete owner;
    // This view is created while the keyboard is up and has seen no notification, yet its guide
    // starts at 300.
    EXPECT_EQ(keyboardLayoutGuide(*std::make_unique<ui::View>()).height(), 300);

    setKeyboardShown(false);
    EXPECT_EQ(keyboardLayoutGuide(*page).height(), 0);
}

TEST_F(KeyboardTrackingTest, AnActivatedAdjusterFollowsTheOverlap)
{
    auto* layout = new QVBoxLayout(page);
    // Zero margins to begin with, so that the bottom margin shows the adjuster's work alone.
    layout->setContentsMargins({});
    BottomConstraintKeyboardAdjuster adjuster;
    adjuster.targetView = page;
    adjuster.targetConstraint = layout;

    // Before activation the adjuster leaves the margin untouched. Once active it sets only the
    // part of the page that is covered, not the full 300.
    setKeyboardShown(true);
    EXPECT_EQ(layout->contentsMargins().bottom(), 0);
    adjuster.setActivated(true);
    setKeyboardShown(false);
    EXPECT_EQ(layout->contentsMargins().bottom(), 0);
    setKeyboardShown(true);
    EXPECT_EQ(layout->contentsMargins().bottom(), overlap);
}

TEST_F(KeyboardTrackingTest, AStackContainerKeepsTheEditedFieldAboveTheKeyboard)
{
    auto* container = new BRMStackViewContainer(page);
    container->setGeometry(page->rect());
    container->setContentInset({0, 0, 0, 8});
    // The spacing puts the field at 550, near the bottom of the 600-point page, so it has to be
    // moved into view.
    container->stackView()->insertSpacing(0, 550);
    container->stackView()->insertWidget(1, field);
    field->setFixedHeight(40);
    container->show();
    settle();

    setKeyboardShown(true);
    // The overlap takes the place of the inset of 8 and is not added to it. The 8 has to be
    // remembered, because it returns when the keyboard goes.
    EXPECT_EQ(container->contentInset().bottom(), overlap);
    EXPECT_LT(host.frameOf(field).bottom(), host.frameOf(&bar).top());
    setKeyboardShown(false);
    EXPECT_EQ(container->contentInset().bottom(), 8);
}

} // namespace

} // namespace parvelo::design
