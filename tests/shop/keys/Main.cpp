#include "tests/support/IsolatedHome.h"
#include "tests/support/XServer.h"

#include <QApplication>
#include <cstdio>
#include <gmock/gmock.h>

#ifdef __SANITIZE_ADDRESS__
/// The libraries that a window on the X server brings in are let go of as the program ends, and the leak checker can
/// name neither them nor what they kept; the shop's other tests check the same code for leaks.
extern "C" const char* __lsan_default_options()
{
    return "detect_leaks=0";
}
#endif

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();

    const parvelo::test::IsolatedHome home;
    parvelo::test::XServer server;
    // Qt then reads each repeat's release before its press has come, and cannot mark the two as a repeat.
    server.relayReleasesApart();
    if (!server.failure().isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(server.failure()));
        return 1;
    }
    const QApplication application(argc, argv);
    QApplication::setApplicationName("parvelo-tests");
    const int status = RUN_ALL_TESTS();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return status;
}
