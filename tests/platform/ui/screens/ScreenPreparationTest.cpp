/*
 * Checks that laying out a text-heavy screen a little at a time ends in the same frames as laying
 * it out in one go. One reference layout, made with no allowance in force, is what both the
 * hand-driven passes and the prepared screen are compared with. The remaining cases cover when the
 * ready callback runs: after several turns, within the call to start, or not at all once the
 * preparation is gone.
 */
#include "platform/ui/screens/ScreenPreparation.h"

#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/drawing/ShapingAllowance.h"
#include "platform/ui/screens/ViewController.h"
#include "tests/support/Wait.h"

#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace parvelo::ui {
namespace {

using namespace std::chrono_literals;

constexpr QSize screenSize(390, 844);

/// Wrapped texts in a column, and a button whose title shrinks as it is drawn, which no layout measures.
class TextsScreen final : public ViewController {
public:
    // Not owned: the layout hands the widgets to the view. Empty until the view is loaded, so
    // frames are read only after a call to view().
    std::vector<QWidget*> parts;

protected:
    void viewDidLoad() override
    {
        auto* column = new QVBoxLayout(view());
        for (int index = 0; index < 4; ++index) {
            // The index makes each text different, so no label can pass by reusing another's
            // measurement.
            auto* label = new Label(QString("Строка номер %1, ").arg(index).repeated(15));
            label->setNumberOfLines(0);
            column->addWidget(label);
            parts.push_back(label);
        }
        auto* button = new Button(QString("Подтвердить покупку ").repeated(4));
        button->setMinimumScaleFactor(0.5);
        column->addWidget(button);
        parts.push_back(button);
    }
};

// Geometry is relative to the parent, so frames taken before and after the view joins a window can
// be compared.
std::vector<QRect> framesOf(const TextsScreen& screen)
{
    std::vector<QRect> frames;
    for (const QWidget* part : screen.parts) {
        frames.push_back(part->geometry());
    }
    return frames;
}

std::vector<QRect> laidOutAtOnce()
{
    TextsScreen screen;
    screen.view()->resize(screenSize);
    screen.view()->layoutIfNeeded();
    return framesOf(screen);
}

/// Takes an allowance's one text that is granted however long it takes, so that it grants no more.
void spend()
{
    static_cast<void>(Label("—").heightForWidth(100));
}

TEST(ShapingAllowanceTest, TextsPutOffAreNotKeptAndTheLayoutThatPutNothingOffIsTheTrueOne)
{
    TextsScreen screen;
    int passes = 0;
    for (bool isWhole = false; !isWhole && passes < 100; ++passes) {
        // Made anew for each pass: one allowance around the whole loop would still report what the
        // first pass put off.
        const ShapingAllowance allowance(0ns);
        screen.view()->resize(screenSize);
        screen.view()->layoutIfNeeded();
        isWhole = !allowance.hasPutOff();
    }
    // Each pass shapes one text more, which the passes after it find measured.
    EXPECT_GT(passes, 4);
    EXPECT_LT(passes, 100);
    EXPECT_EQ(framesOf(screen), laidOutAtOnce());
}

TEST(ScreenPreparationTest, AScreenLaidOutOverSeveralTurnsShapesNothingMoreAsItIsShown)
{
    const auto screen = std::make_shared<TextsScreen>();
    QWidget window;
    overrideAppearance(window, Appearance::dark);
    bool isReady = false;
    ScreenPreparation preparation(screen, screenSize, Appearance::dark, 0ns);
    preparation.start([&] { isReady = true; });
    EXPECT_FALSE(isReady);
    ASSERT_TRUE(test::waitUntil([&] {
        EXPECT_FALSE(screen->view()->isVisible());
        EXPECT_FALSE(screen->view()->parentWidget());
        return isReady;
    }));
    EXPECT_FALSE(overriddenAppearance(*screen->view()));
    const auto prepared = framesOf(*screen);
    EXPECT_EQ(prepared, laidOutAtOnce());

    // With the free text already spent, any shaping during the show or the drawing is put off and
    // so noticed below.
    const ShapingAllowance allowance(0ns);
    spend();
    // Done before the window is shown, since Qt shows a child along with its parent but leaves one
    // added later hidden.
    screen->view()->setParent(&window);
    screen->view()->move(0, 0);
    window.resize(screenSize);
    window.show();
    // Draws the window synchronously, which brings in the button's title too.
    static_cast<void>(window.grab());
    EXPECT_FALSE(allowance.hasPutOff());
    EXPECT_EQ(framesOf(*screen), prepared);
}

TEST(ScreenPreparationTest, APreparationDestroyedBeforeItIsReadyNeverCalls)
{
    bool isReady = false;
    auto preparation =
        std::make_unique<ScreenPreparation>(std::make_shared<TextsScreen>(), screenSize, Appearance::light, 0ns);
    preparation->start([&] { isReady = true; });
    // Had it been ready already, destroying the preparation would prove nothing.
    ASSERT_FALSE(isReady);
    preparation.reset();
    for (int turn = 0; turn < 50; ++turn) {
        test::runMainLoop();
    }
    EXPECT_FALSE(isReady);
}

TEST(ScreenPreparationTest, AScreenThatTakesOneTurnIsReadyAtOnce)
{
    bool isReady = false;
    ScreenPreparation preparation(std::make_shared<TextsScreen>(), screenSize, Appearance::light, 1h);
    preparation.start([&] { isReady = true; });
    EXPECT_TRUE(isReady);
}

} // namespace
} // namespace parvelo::ui
