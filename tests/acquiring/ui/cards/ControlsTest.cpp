/*
 * Shows single controls in a host window and checks their colours, sizes and reactions to clicks.
 * Time moves only by hand or by finishing the animations, so a test can look at a control before,
 * during and after a fade. Clicks go through the window rather than straight to the control where
 * it matters what lies on top, and a shared tap counter tells which of them arrived.
 */
#include "kits/acquiring/ui/controls/BigButton.h"
#include "kits/acquiring/ui/controls/BigButtonContainer.h"
#include "kits/acquiring/ui/controls/Button.h"
#include "kits/acquiring/ui/controls/KorvoButton.h"
#include "kits/acquiring/ui/controls/OverlayLoadingView.h"
#include "kits/acquiring/ui/controls/SkeletonView.h"
#include "kits/acquiring/ui/payment-sheet/cells/ContainerTableViewCell.h"
#include "kits/design/layout/Pinning.h"
#include "tests/support/HostWindow.h"
#include "tests/support/ManualTime.h"
#include "tests/support/Wait.h"
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace parvelo::acquiring {

namespace {

using namespace std::chrono_literals;

class ControlsTest : public testing::Test {
protected:
    test::ManualTime time;
    test::HostWindow window;
    int taps = 0;
};

TEST_F(ControlsTest, ButtonFadesBetweenStateColoursAndForgetsItsActionOnReset)
{
    auto* button = new Button;
    button->configure({.data = {{.normal = "Понятно"}, [this] { ++taps; }}, .style = Button::Style::primary()});
    window.showView(button);

    button->setHighlighted(true);
    // Still the normal colour: the fade to #face2e starts from it, and the new colour is there
    // only once the animations are finished.
    EXPECT_EQ(button->backgroundColor().light().name(), "#fede2e");
    test::finishAnimations();
    EXPECT_EQ(button->backgroundColor().light().name(), "#face2e");
    button->setEnabled(false);
    test::finishAnimations();
    // In the primary style the disabled colour equals the normal one.
    EXPECT_EQ(button->backgroundColor().light().name(), "#fede2e");

    // A disabled button would swallow the click. The single expected tap comes from this click,
    // and tap() after the reset adds nothing.
    button->setEnabled(true);
    window.click(button);
    button->resetConfiguration();
    button->tap();
    EXPECT_EQ(taps, 1);
}

TEST_F(ControlsTest, BigButtonTakesTheColourOfItsStateOrNone)
{
    auto* button = new BigButton;
    // No colour is given for the disabled state, which the last check relies on.
    button->backgroundColors = {{{ui::ControlState::normal, Qt::yellow}, {ui::ControlState::highlighted, Qt::red}}};
    auto* container = new BigButtonContainer;
    container->setButton(button);
    window.showView(container);
    // The container leaves 16 at the left, top and right, hence its width less 32, and fixes the
    // height at 56.
    EXPECT_EQ(button->geometry(), QRect(16, 16, container->width() - 32, 56));

    button->setHighlighted(true);
    EXPECT_EQ(button->backgroundColor(), ui::Color(Qt::red));
    button->setEnabled(false);
    // The button is highlighted and disabled at once here. Disabled wins, and a state without an
    // entry gives an empty colour, not the normal one.
    EXPECT_EQ(button->backgroundColor(), ui::Color());
}

TEST_F(ControlsTest, StyledButtonsKeepTheirHeightsInALayout)
{
    auto* panel = new ui::View;
    auto* primary = new KorvoButton(KorvoButton::Style::primary("Добавить новую карту"));
    auto* sbp = new KorvoButton(KorvoButton::Style::sbp());
    auto* column = new QVBoxLayout(panel);
    column->addWidget(primary);
    column->addWidget(sbp);
    window.showView(panel);

    EXPECT_EQ(primary->height(), 56);
    EXPECT_EQ(sbp->height(), 44);
    window.saveScreen("acquiring-buttons");
}

TEST_F(ControlsTest, OverlayBlocksClicksOnlyWhileItCanBeSeen)
{
    auto* panel = new ui::View;
    auto* button = new ui::Button("Под завесой", panel);
    button->onTap = [this] { ++taps; };
    design::pinToSuperview(*button);
    // Created after the button under the same parent, so Qt stacks it above and it can catch the
    // button's clicks.
    auto* overlay = new OverlayLoadingView({Qt::white}, panel);
    design::followSuperviewSize(*overlay);
    window.showView(panel);

    overlay->setState(OverlayLoadingView::State::shown);
    // 290 ms after being shown the overlay still lets the click through; at 290 + 250 = 540 ms it
    // blocks, so the counter stays at 1.
    time.advance(290ms);
    window.click(button);
    EXPECT_EQ(taps, 1);

    time.advance(250ms);
    window.click(button);
    EXPECT_EQ(taps, 1);

    overlay->setState(OverlayLoadingView::State::hidden);
    time.advance(250ms);
    window.click(button);
    EXPECT_EQ(taps, 2);
}

TEST_F(ControlsTest, AContainerCellKeepsOnlyItsLatestContent)
{
    const QPointer<QWidget> first = new QWidget;
    auto* second = new QWidget;
    ContainerTableViewCell cell(first, {});
    cell.setContent(second, {20, 7, 20, 7});
    cell.resize(300, 58);
    cell.show();

    // The QPointer turns null when the old content is destroyed. Waiting for it allows the
    // deletion to come later than setContent.
    EXPECT_TRUE(test::waitUntil([&] { return first.isNull(); }));
    // The margins are taken from the cell's 300 by 58: 300 - 20 - 20 = 260 and 58 - 7 - 7 = 44.
    EXPECT_EQ(second->geometry(), QRect(20, 7, 260, 44));
}

TEST_F(ControlsTest, SkeletonReportsEachNewFrameOnce)
{
    auto* skeleton = new SkeletonView(window.widget());
    int reports = 0;
    skeleton->onFrameDidUpdate = [&](SkeletonView&) { ++reports; };
    skeleton->show();
    EXPECT_EQ(reports, 0);

    skeleton->setGeometry(5, 5, 60, 20);
    // The same frame again on purpose: only a change is reported, so the count stays at 1.
    skeleton->setGeometry(5, 5, 60, 20);
    EXPECT_EQ(reports, 1);
}

} // namespace

} // namespace parvelo::acquiring
