#include "tests/support/IsolatedHome.h"
#include "tests/support/XServer.h"

#include <QApplication>
#include <algorithm>
#include <cstdio>
#include <gmock/gmock.h>
#include <string_view>
#include <unistd.h>
#include <vector>

#ifdef __SANITIZE_ADDRESS__
/// The libraries that a window on the X server and the accessibility bridge bring in are let go of as the program
/// ends, and the leak checker can name neither them nor what they kept; the shop's other tests check the same code for
/// leaks.
extern "C" const char* __lsan_default_options()
{
    return "detect_leaks=0";
}
#endif

namespace {

/// Starts the program again with a session bus of its own.
constexpr char sessionBus[] = PARVELO_SOURCE_DIR "/tests/support/session-bus";

} // namespace

int main(int argc, char** argv)
{
    const bool lists = std::any_of(argv, argv + argc, [](const char* argument) {
        return std::string_view(argument).starts_with("--gtest_list_tests");
    });
    if (!lists && !qEnvironmentVariableIsSet("PARVELO_SESSION_BUS")) {
        qputenv("PARVELO_SESSION_BUS", "1");
        std::vector<char*> command{const_cast<char*>(sessionBus)};
        command.insert(command.end(), argv, argv + argc + 1);
        execv(sessionBus, command.data());
        std::perror(sessionBus);
        return 1;
    }

    testing::InitGoogleMock(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();

    // The session's bus, on which the accessibility bus is found.
    const QByteArray bus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    const parvelo::test::IsolatedHome home;
    qputenv("DBUS_SESSION_BUS_ADDRESS", bus);
    parvelo::test::XServer server;
    // Qt then reads each repeat's release before its press has come, and cannot mark the two as a repeat.
    server.relayReleasesApart();
    if (!server.failure().isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(server.failure()));
        return 1;
    }
    // What a screen reader's start tells a desktop's applications.
    qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");

    const QApplication application(argc, argv);
    QApplication::setApplicationName("parvelo-tests");
    const int status = RUN_ALL_TESTS();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return status;
}
