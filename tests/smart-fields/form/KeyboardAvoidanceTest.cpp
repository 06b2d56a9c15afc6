/*
 * Drives the form's keyboard-related helpers directly, without building a form around them. The
 * synchronization tests send frames by hand to two observers that share one controller, and a
 * common log shows in which order coverage reports and batches arrive. The scroll tests work on
 * one scroll view with fixed heights, so the expected insets and offsets can be worked out on
 * paper. The remaining two tests place a container and a hint view on their own. Timeouts run on a
 * manual clock, so nothing here waits in real time.
 */
#include "kits/smart-fields/form/hint/HintView.h"
#include "kits/smart-fields/form/hint/KeyboardAvoidingContainer.h"
#include "kits/smart-fields/form/keyboard/SFSmartFormKeyboardInteractionsSynchronizationController.h"
#include "kits/smart-fields/form/scrolling/SFSmartFormPlainExpandedContextController.h"
#include "kits/smart-fields/form/scrolling/SFSmartFormScrollController.h"
#include "tests/support/HostWindow.h"
#include "tests/support/ManualTime.h"

#include <QVBoxLayout>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>

namespace parvelo::fields {

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

class KeyboardSynchronizationTest : public testing::Test {
protected:
    // Turns a lambda into an SFExecutable, so that running a batch leaves an entry in the log.
    struct Action : SFExecutable {
        explicit Action(std::function<void()> body)
            : body(std::move(body))
        {
        }
        void execute() override { body(); }
        std::function<void()> body;
    };

    KeyboardSynchronizationTest()
    {
        // The target reaches down to 100 + 600 = 700 and the keyboard in showKeyboard() starts at
        // 500, so 700 - 500 = 200 is the height reported as covered.
        target.setGeometry(0, 100, 390, 600);
        controller.keyboardIntersectionDidChange = [this](int height, const design::AnimationInfo&) {
            log << "covered " + QString::number(height);
        };
        // Running the front action is enough, because synchronize() passes batches of exactly one;
        // an empty batch would break front().
        controller.perform = [](const SFActions& actions) { actions.front()->execute(); };
    }

    void synchronize(const QString& name)
    {
        controller.synchronize({std::make_shared<Action>([this, name] { log << name; })});
    }

    static void showKeyboard(design::SFKeyboardFrameChangeObserver& observer)
    {
        observer.keyboardFrameWillChange({}, {0, 500, 390, 344}, {});
    }

    test::ManualTime time;
    QWidget window;
    // Declared after its parent, so it is destroyed first and detaches itself; the parent would
    // otherwise try to delete a member object.
    QWidget target{&window};
    std::shared_ptr<SFSmartFormKeyboardSynchronizationController> release =
        std::make_shared<SFSmartFormKeyboardSynchronizationController>();
    std::shared_ptr<SFSmartFormKeyboardIntersectionController> coverage =
        std::make_shared<SFSmartFormKeyboardIntersectionController>(&target);
    // Takes both observers, which therefore have to be declared above it; the tests then reach the
    // controller through them.
    SFSmartFormKeyboardInteractionsSynchronizationController controller{release, coverage};
    QStringList log;
};

TEST_F(KeyboardSynchronizationTest, BatchRunsOnceAfterTheCoverageWhoeverHearsFirst)
{
    // No batch is waiting yet, so this frame adds a coverage entry and nothing else.
    showKeyboard(*coverage);
    synchronize("first");
    // The release observer hears of the keyboard first here, yet "first" has to wait until the
    // coverage is logged; the second half sends the frames the other way round.
    showKeyboard(*release);
    showKeyboard(*coverage);

    synchronize("second");
    showKeyboard(*coverage);
    showKeyboard(*release);
    // The long wait shows that a batch released by the keyboard does not run again when its
    // timeout would have expired.
    time.advance(1s);
    EXPECT_THAT(log, ElementsAre("covered 200", "covered 200", "first", "covered 200", "second"));
}

TEST_F(KeyboardSynchronizationTest, OnlyTheLatestBatchTimesOut)
{
    synchronize("replaced");
    time.advance(150ms);
    synchronize("latest");
    time.advance(150ms);
    // 300 ms have passed since "replaced" and 150 ms since "latest". The empty log shows that a
    // new batch drops the old one and starts the wait afresh; the next 50 ms complete 200 ms for
    // "latest".
    EXPECT_THAT(log, IsEmpty());
    time.advance(50ms);

    synchronize("cancelled");
    controller.cancelSynchronization();
    time.advance(1s);
    EXPECT_THAT(log, ElementsAre("latest"));
}

class ScrollControllersTest : public testing::Test {
protected:
    ScrollControllersTest()
    {
        scrollView.resize(390, 600);
        // Content of 700 in a viewport of 600 with a bottom inset of 34 can scroll by 700 + 34 -
        // 600 = 134.
        scrollView.contentView()->setFixedHeight(700);
        scrollView.setContentInset({0, 0, 0, 34});
        // Ends at 640 + 60 = 700, the very bottom of the content, so raising it depends on the
        // added inset.
        field.setGeometry(0, 640, 390, 60);
    }

    [[nodiscard]] int bottomInset() const { return scrollView.contentInset().bottom(); }

    ui::ScrollView scrollView;
    QWidget field{scrollView.contentView()};
};

TEST_F(ScrollControllersTest, InsetsComeOnTopOfTheScreensOwnAndGoAgain)
{
    SFSmartFormScrollController controller(&scrollView);
    controller.updateUserInputBottomInset(300);
    // A request for 20, less than the screen's own 34, leaves the 300 in place, while the later
    // 250 is taken over.
    controller.updateUserInputBottomInset(20);
    EXPECT_EQ(bottomInset(), 300);

    controller.scrollToVisible(field, {0, 0, 0, 50});
    EXPECT_EQ(bottomInset(), 350);
    // The field's bottom with its margin lies at 700 + 50 = 750 and 600 - 300 = 300 stays visible
    // above the input, which gives an offset of 450.
    EXPECT_EQ(scrollView.contentOffset(), 750 - (600 - 300));

    controller.updateUserInputBottomInset(250);
    // The margin of 50 from scrollToVisible() still counts: 250 + 50 = 300. A height of 0 drops it
    // too and restores the screen's 34.
    EXPECT_EQ(bottomInset(), 300);
    controller.updateUserInputBottomInset(0);
    EXPECT_EQ(bottomInset(), 34);
}

TEST_F(ScrollControllersTest, ReleasedFieldReturnsOnlyIfTheContentHasNotMoved)
{
    SFSmartFormPlainExpandedContextController controller(&scrollView);
    scrollView.setContentOffset(10);
    controller.fixate(field);
    // The field's top moves to the top of the viewport, far beyond the usual limit of 134, so
    // extra room must exist while the field is fixed. The maximum checked after leave() shows that
    // this room is gone again.
    EXPECT_EQ(scrollView.contentOffset(), 640);
    controller.leave();
    EXPECT_EQ(scrollView.contentOffset(), 10);
    EXPECT_EQ(scrollView.maximumContentOffset(), 134);

    controller.fixate(field);
    // A scroll between fixate() and leave() cancels the return: the content stays at 80 instead of
    // jumping back to 10.
    scrollView.setContentOffset(80);
    controller.leave();
    EXPECT_EQ(scrollView.contentOffset(), 80);
    EXPECT_TRUE(scrollView.isScrollEnabled());
}

TEST(KeyboardAvoidingContainerTest, ContentEndsAtTheKeyboardAndIsInsetOnlyWhileItOverflows)
{
    QWidget window;
    auto* content = new ui::ScrollView;
    content->contentView()->setLayout(new QVBoxLayout);
    content->contentView()->layout()->addItem(new QSpacerItem(0, 200, QSizePolicy::Minimum, QSizePolicy::Fixed));
    KeyboardAvoidingContainer container(content);
    container.setParent(&window);
    container.setGeometry(0, 100, 390, 500);
    container.setAdditionalBottomInset(50);

    struct Case {
        int keyboardTop;
        int height;
        int inset;
    };
    // The container spans 100 to 600. A keyboard at 250 leaves 250 - 100 = 150, less than the
    // content's 200, so the inset applies. At 50 it starts above the container and the height
    // stops at 0 rather than going negative. At 844 it is out of reach, the content fits into 500
    // and needs no inset.
    for (const auto& [keyboardTop, height, inset] : {Case{250, 150, 50}, Case{50, 0, 50}, Case{844, 500, 0}}) {
        container.setKeyboardFrame(QRect(0, keyboardTop, 390, 300));
        container.layoutIfNeeded();
        EXPECT_EQ(content->height(), height);
        EXPECT_EQ(content->contentInset().bottom(), inset);
    }
}

TEST(HintViewTest, MessageTakesTheContentsPlaceForATime)
{
    test::ManualTime time;
    test::HostWindow host;
    auto* hint = new HintView(new ui::Label("Как в паспорте"), std::make_shared<HintViewsFactory>());
    host.showView(hint);

    hint->showError("Проверьте имя");
    // The message replaces the label instead of joining it, so one text is shown at each step.
    EXPECT_THAT(host.texts(), ElementsAre("Проверьте имя"));
    hint->hideError();
    EXPECT_THAT(host.texts(), ElementsAre("Как в паспорте"));
}

} // namespace

} // namespace parvelo::fields
