#include "kits/acquiring/payments/threeds/ConfirmViewController.h"
#include "tests/support/HostWindow.h"
#include "tests/support/ManualTime.h"

namespace parvelo::acquiring {
namespace {

TEST(ConfirmViewControllerTest, NotifiesOnceHoweverItGoesUnlessToldNotTo)
{
    test::ManualTime time;
    test::HostWindow host;
    const auto notices = [&](bool needsNotice, const std::function<void()>& leave) {
        int count = 0;
        const auto screen = std::make_shared<ConfirmViewController>();
        screen->onCancel = [&] { ++count; };
        screen->needOnCancelNotification = needsNotice;
        host.presentInNavigation(screen);
        leave();
        test::finishAnimations();
        EXPECT_FALSE(screen->presentingViewController());
        return count;
    };
    const auto dismiss = [&] { host.rootViewController()->dismiss(true); };

    EXPECT_EQ(notices(true, [&] { host.click("navigationRight"); }), 1);
    EXPECT_EQ(notices(true, dismiss), 1);
    EXPECT_EQ(notices(false, dismiss), 0);
}

} // namespace
} // namespace parvelo::acquiring
