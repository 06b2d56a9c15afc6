/*
 * Presents a popup in a test window, drags or taps it, and checks where the panel rests, which
 * events its delegate hears and whether it is still presented. present() builds a panel of known
 * height, and drag() pulls it from near its top edge and lets the animations finish. The length of
 * a drag and its duration together separate a slow move from a flick.
 */
#include "kits/design/popup/PopupViewController.h"
#include "platform/ui/controls/Label.h"
#include "tests/support/HostWindow.h"
#include "tests/support/ManualTime.h"

#include <gtest/gtest.h>

namespace parvelo::design {

namespace {

using namespace std::chrono_literals;

constexpr int restingHeight = 200;
constexpr int restingTop = test::phoneSize.height() - restingHeight;

// Events are kept in the order they arrive, so the tests check their sequence and also that no
// others came.
struct Recorder : PopupDelegate {
    void popupDidChangeFraction(double value) override { fraction = value; }
    void popupWillMoveToTop() override { events << "willMoveToTop"; }
    void popupDidMoveToTop() override { events << "didMoveToTop"; }
    void popupWillFold() override { events << "willFold"; }
    void popupDidFold() override { events << "didFold"; }

    QStringList events;
    double fraction = 0;
};

class PopupViewControllerTest : public ::testing::Test {
protected:
    void present(PopupModel model = {})
    {
        auto* content = new ui::Label("Платёж можно перенести");
        content->setTextAlignment(ui::TextAlignment::center);
        model.data.contentView = content;
        // The top bar is subtracted so that the whole panel is 200 high whatever the style's bar
        // height.
        model.data.contentHeight = restingHeight - model.style.topBarHeight;
        popup = std::make_shared<PopupViewController>(model);
        popup->delegate = recorder;
        host.present(popup);
    }

    void drag(int distance, std::chrono::milliseconds duration = 2s)
    {
        // The start is taken from the panel's present position, so a second drag still catches it
        // after the first has moved it.
        host.drag({200, top() + 10}, {0, distance}, duration);
        test::finishAnimations();
    }

    int top() const { return popup->popupView()->y(); }
    bool isPresented() const { return host.topViewController() == popup; }

    test::ManualTime time;
    test::HostWindow host;
    std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
    std::shared_ptr<PopupViewController> popup;
};

TEST_F(PopupViewControllerTest, ASlowDragDownFoldsFromTheThresholdOn)
{
    present();
    host.saveScreen("design-popup");

    // At two seconds speed plays no part. Of the 200-point panel, 118 is too little and it springs
    // back; 120 is enough to fold and dismiss it.
    drag(118);
    EXPECT_EQ(top(), restingTop);
    drag(120);
    EXPECT_EQ(recorder->events, QStringList({"willFold", "didFold"}));
    EXPECT_FALSE(isPresented());
}

TEST_F(PopupViewControllerTest, AFlickGoesAllTheWayAndAFoldNeedNotDismiss)
{
    present({.style = {.limit = {.topInset = 44}}, .data = {.shouldDismissOnFolding = false}});

    // 150 points in 20 ms is a flick, so the panel runs on to the inset of 44, well beyond the
    // distance dragged.
    drag(-150, 20ms);
    EXPECT_EQ(top(), 44);
    EXPECT_EQ(recorder->fraction, 1);
    EXPECT_NEAR(popup->view()->backgroundColor().light().alphaF(), 0.5, 0.01);

    drag(150, 20ms);
    EXPECT_GE(top(), test::phoneSize.height());
    EXPECT_EQ(recorder->events, QStringList({"willMoveToTop", "didMoveToTop", "willFold", "didFold"}));
    EXPECT_TRUE(isPresented());
}

TEST_F(PopupViewControllerTest, ASlowDragUpPastTheThresholdStaysWhereItEnds)
{
    present({.style = {.dimsBackground = false}});

    // The panel stays where it is released and does not run on by itself, so didMoveToTop comes
    // without a willMoveToTop.
    drag(-450);

    EXPECT_EQ(top(), restingTop - 450);
    EXPECT_EQ(recorder->events, QStringList({"didMoveToTop"}));
    EXPECT_EQ(popup->view()->backgroundColor().light().alpha(), 0);
}

TEST_F(PopupViewControllerTest, OnlyATapAboveThePanelDismisses)
{
    int taps = 0;
    present({.data = {.onBackingViewTap = [&] { ++taps; }}});

    // The two taps fall 5 points inside and 5 points above the panel's top edge.
    host.clickAt({200, restingTop + 5});
    EXPECT_EQ(taps, 0);
    host.clickAt({200, restingTop - 5});
    test::finishAnimations();
    EXPECT_EQ(taps, 1);
    EXPECT_FALSE(isPresented());
}

} // namespace

} // namespace parvelo::design
