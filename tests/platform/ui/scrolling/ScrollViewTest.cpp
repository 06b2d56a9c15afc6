/*
 * Puts twenty buttons, each 100 high and 2000 together, in a scroll view inside a presented sheet,
 * and checks where the content rests after insets, drags, keys and resizes. Expected offsets and
 * sizes are worked out from those 2000, so a change to the rows shifts the numbers in the tests. A
 * tapped row notes its title, which settle() hands back, so a tap can be told from a scroll.
 */
#include "platform/ui/scrolling/ScrollView.h"

#include "platform/ui/controls/Label.h"
#include "tests/support/ProbeScreen.h"

#include <set>

namespace parvelo::test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

/// Notes each width that its height is asked for, as a wrapped text would shape itself for it.
class WidthRecorder final : public QWidget {
public:
    WidthRecorder()
    {
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
    }

    // Wider than both window widths in use, so a layout that measured at the hint would leave 800
    // among the widths.
    [[nodiscard]] QSize sizeHint() const override { return {800, 100}; }
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override
    {
        widths.insert(width);
        // Gives 205 at a width of 390 and 250 at 320; the bound of 1 avoids a division by zero.
        return 80'000 / std::max(width, 1);
    }

    mutable std::set<int> widths;
};

class ScrollViewTest : public ProbeScreenTest {
protected:
    ScrollViewTest()
    {
        auto* rows = new QVBoxLayout(scrollView->contentView());
        rows->setContentsMargins({});
        rows->setSpacing(0);
        for (int index = 0; index < 20; ++index) {
            auto* row = new ui::Button(QString("row %1").arg(index));
            row->setFixedHeight(100);
            row->onTap = noting(row->title().toStdString());
            rows->addWidget(row);
        }
        auto* layout = new QVBoxLayout(sheet->view());
        layout->setContentsMargins({});
        // The layout hands the scroll view to the sheet's view, which owns it from here on.
        layout->addWidget(scrollView);
        window.present(sheet);
    }

    std::shared_ptr<ui::ViewController> sheet = std::make_shared<ui::ViewController>();
    ui::ScrollView* scrollView = new ui::ScrollView;
};

TEST_F(ScrollViewTest, InsetsWidenTheRangeAndAreKeptClear)
{
    const QRect frame = window.frameOf(scrollView);
    scrollView->setContentInset({0, 20, 0, 300});
    EXPECT_EQ(scrollView->contentOffset(), -20);
    window.scroll({100, 400}, 5000);
    // The wheel asks for 5000, so the offset stops at its end: content plus bottom inset less the
    // visible height.
    EXPECT_EQ(scrollView->contentOffset(), 2000 + 300 - frame.height());

    scrollView->scrollToVisible(window.findText("row 1"));
    EXPECT_EQ(window.frameOf(window.findText("row 1")).top(), frame.top() + 20);
    scrollView->scrollToVisible(window.findText("row 7"), {0, 0, 0, 10}, true);
    finishAnimations();
    // QRect::bottom() is one less than top plus height, hence the 1; the inset, the extra margin
    // and the row's own height come off it.
    EXPECT_EQ(window.frameOf(window.findText("row 7")).top(), frame.bottom() + 1 - 300 - 10 - 100);
}

TEST_F(ScrollViewTest, ADragScrollsUntilTheTopAndOnlyThenMovesTheSheet)
{
    // Slow enough to end without coasting, so the offset equals the drag.
    window.drag({100, 700}, {0, -500}, 4s);
    EXPECT_THAT(settle(), IsEmpty());
    EXPECT_EQ(scrollView->contentOffset(), 500);

    // The finger covers only 200 of the 500; coasting has to cover the other 300.
    window.drag({100, 300}, {0, 200}, 100ms);
    finishAnimations();
    EXPECT_EQ(scrollView->contentOffset(), 0) << "a flick coasts";
    EXPECT_EQ(window.topViewController(), sheet);

    window.drag({100, 100}, {0, 500});
    finishAnimations();
    EXPECT_EQ(window.topViewController(), window.rootViewController());
}

TEST_F(ScrollViewTest, TheKeyboardReachesWhatIsOutOfSight)
{
    // Going backwards from the start wraps round to the last row.
    window.press(Qt::Key_Tab, Qt::ShiftModifier);
    window.press(Qt::Key_Space);
    EXPECT_THAT(settle(), ElementsAre("row 19"));
    EXPECT_EQ(scrollView->contentOffset(), scrollView->maximumContentOffset());
    window.press(Qt::Key_PageUp);
    window.press(Qt::Key_PageUp);
    EXPECT_EQ(scrollView->contentOffset(), 0);
}

TEST_F(ScrollViewTest, TheContentFollowsWrappedText)
{
    auto* label = new ui::Label(QString("слово ").repeated(60));
    label->setNumberOfLines(0);
    scrollView->contentView()->layout()->addWidget(label);
    finishAnimations();
    EXPECT_EQ(scrollView->contentSize(), QSize(390, 2000 + label->heightForWidth(390)));
    window.resize({320, 568});
    EXPECT_EQ(scrollView->contentSize(), QSize(320, 2000 + label->heightForWidth(320)));
}

TEST_F(ScrollViewTest, AContentThatFollowsTheWidthIsMeasuredOnlyAtTheWidthsItGets)
{
    auto* wrapped = new WidthRecorder;
    scrollView->contentView()->layout()->addWidget(wrapped);
    finishAnimations();
    window.resize({320, 568});
    // The set is sorted, so 320 comes first although 390 was the earlier width.
    EXPECT_THAT(wrapped->widths, ElementsAre(320, 390));
    EXPECT_EQ(scrollView->contentSize(), QSize(320, 2000 + 250));
}

} // namespace
} // namespace parvelo::test
