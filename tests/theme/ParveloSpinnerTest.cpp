/*
 * Checks that a spinner stops its timers while a sheet covers its screen and starts them again
 * once the sheet is dismissed, with no second startAnimating().
 */
#include "ParveloSDK/Theme/Controls/ParveloSpinner.h"

#include "tests/support/HostWindow.h"
#include "tests/support/ManualTime.h"
#include "tests/support/Wait.h"

#include <QAbstractEventDispatcher>
#include <gtest/gtest.h>
#include <memory>

namespace parvelo {
namespace {

TEST(ParveloSpinnerTest, RestsUnderASheetAndGoesOnWhenItIsGone)
{
    test::ManualTime time;
    test::HostWindow host;
    const auto screen = std::make_shared<ui::ViewController>();
    auto* spinner = new ParveloSpinner(screen->view());
    spinner->move(100, 300);
    // Qt's event dispatcher lists the running timers an object owns. They may start or stop on a
    // later turn of the event loop, hence the waits.
    const auto isTicking = [&] { return !QAbstractEventDispatcher::instance()->registeredTimers(spinner).isEmpty(); };
    host.present(screen);
    spinner->startAnimating();
    ASSERT_TRUE(test::waitUntil(isTicking));

    screen->present(std::make_shared<ui::ViewController>(), true);
    test::finishAnimations();
    EXPECT_TRUE(test::waitUntil([&] { return !isTicking(); }));

    screen->dismiss(true);
    test::finishAnimations();
    EXPECT_TRUE(test::waitUntil(isTicking));
}

} // namespace
} // namespace parvelo
