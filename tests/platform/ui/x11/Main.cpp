/*
 * Runs the tests under a temporary home and an X server, both set up before QApplication, which
 * connects to the display as it is constructed; listing the tests needs neither.
 */
#include "tests/support/IsolatedHome.h"
#include "tests/support/XServer.h"

#include <QApplication>
#include <cstdio>
#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();

    const parvelo::test::IsolatedHome home;
    parvelo::test::XServer server;
    server.relayReleasesApart();
    if (!server.failure().isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(server.failure()));
        return 1;
    }
    const QApplication application(argc, argv);
    QApplication::setApplicationName("parvelo-tests");
    const int status = RUN_ALL_TESTS();
    // Objects left to deleteLater() go while the application still exists.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return status;
}
