/*
 * Puts a common sheet into a pullable container in a host window and steers it through a stub
 * presenter. The fixture links the two ways of control: the sheet calls the presenter for taps and
 * closing, and the presenter calls back into the sheet through a plain pointer. Tests push new
 * states through that pointer, move the clock by hand, and read the outcome from the window's
 * texts, the sheet's height and the presenter's event list.
 */
#include "kits/acquiring/ui/presentation/common-sheet/CommonSheetViewController.h"
#include "kits/acquiring/ui/presentation/pullable/PullableContainerViewController.h"
#include "tests/support/HostWindow.h"
#include "tests/support/ManualTime.h"
#include <gtest/gtest.h>

namespace parvelo::acquiring {

namespace {

using namespace std::chrono_literals;
using Status = CommonSheetState::Status;

class Presenter final : public ICommonSheetPresenter {
public:
    void viewDidLoad() override
    {
        view->update({Status::processing, "Обрабатываем платёж", "Это займёт некоторое время"});
    }
    void primaryButtonTapped() override { view->close(); }
    void secondaryButtonTapped() override { events.append("secondary"); }
    void viewWasClosed() override { events.append("closed"); }
    bool canDismissView() const override { return mayClose; }

    ICommonSheetView* view = nullptr;
    bool mayClose = false;
    QStringList events;
};

class CommonSheetTest : public testing::Test {
protected:
    CommonSheetTest()
    {
        const auto sheet = std::make_shared<CommonSheetViewController>(presenter);
        // Must be set before the sheet is presented, because viewDidLoad calls update through this
        // pointer without a null check.
        presenter->view = sheet.get();
        window.present(std::make_shared<PullableContainerViewController>(sheet));
    }

    [[nodiscard]] int sheetHeight() const { return window.find("pullableSheet")->height(); }

    test::ManualTime time;
    test::HostWindow window;
    std::shared_ptr<Presenter> presenter = std::make_shared<Presenter>();
};

TEST_F(CommonSheetTest, ChangesUnderCoverAndMakesRoomForItsButtons)
{
    window.saveScreen("acquiring-common-sheet-processing");
    const int heightWithoutButtons = sheetHeight();

    presenter->view->update({Status::failed, "Не получилось оплатить", "Попробуйте ещё раз", "Понятно", "Повторить"});
    time.advance(250ms);
    // 250 ms after the update the old title is still on screen, so the new state does not replace
    // it at once.
    EXPECT_TRUE(window.shows("Обрабатываем платёж"));
    window.saveScreen("acquiring-common-sheet-failed");
    // The sheet grows by 148: two heights of 56 plus 24 and 12 of spacing.
    EXPECT_EQ(sheetHeight(), heightWithoutButtons + 24 + 56 + 12 + 56);

    window.click("Повторить");
    window.click("Понятно");
    test::finishAnimations();
    // The primary tap logs nothing itself; "closed" comes from viewWasClosed after the presenter
    // asked the view to close.
    EXPECT_EQ(presenter->events, (QStringList{"secondary", "closed"}));
}

TEST_F(CommonSheetTest, ShowsTheLastOfQuickUpdatesAndClosesOnlyWhenAllowed)
{
    presenter->view->update({Status::failed, "Ошибка"});
    time.advance(100ms);
    presenter->view->update({.status = Status::succeeded, .title = "Оплачено", .primaryButtonTitle = "Понятно"});
    window.saveScreen("acquiring-common-sheet-paid");
    EXPECT_TRUE(window.shows("Оплачено"));

    // The refused tap goes first, since the event list is kept between rounds and the count must
    // go from 0 to 1.
    for (const bool mayClose : {false, true}) {
        presenter->mayClose = mayClose;
        window.clickAt({100, 100});
        test::finishAnimations();
        EXPECT_EQ(presenter->events.count("closed"), mayClose ? 1 : 0);
    }
}

} // namespace

} // namespace parvelo::acquiring
