#include "tests/support/IsolatedHome.h"

#include <QApplication>
#include <algorithm>
#include <cstdio>
#include <gmock/gmock.h>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace {

/// Starts the program again inside a desktop of its own.
constexpr char desktopSession[] = PARVELO_SOURCE_DIR "/tests/purchase/reader/desktop-session";

} // namespace

int main(int argc, char** argv)
{
    const bool lists = std::any_of(argv, argv + argc, [](const char* argument) {
        return std::string_view(argument).starts_with("--gtest_list_tests");
    });
    if (!lists && !qEnvironmentVariableIsSet("PARVELO_DESKTOP_SESSION")) {
        qputenv("PARVELO_DESKTOP_SESSION", "1");
#ifdef __SANITIZE_ADDRESS__
        // On an X server with the accessibility bridge, what the web engine never frees is unwound no further than
        // code that the sanitizer cannot place, so the engine's suppression cannot name it. Memory errors are still
        // caught, here and in the hosts that these tests start; only the report of leaks at exit is left out.
        const QByteArray options = qgetenv("ASAN_OPTIONS");
        qputenv("ASAN_OPTIONS", options.isEmpty() ? "detect_leaks=0" : options + ":detect_leaks=0");
#endif
        std::vector<char*> command{const_cast<char*>(desktopSession)};
        command.insert(command.end(), argv, argv + argc + 1);
        execv(desktopSession, command.data());
        std::perror(desktopSession);
        return 1;
    }

    testing::InitGoogleMock(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    // The session's bus, on which the accessibility bus is found, and its X server, where the desktop's bridge lives.
    const QByteArray sessionBus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    const parvelo::test::IsolatedHome home;
    qputenv("DBUS_SESSION_BUS_ADDRESS", sessionBus);
    qputenv("QT_QPA_PLATFORM", "xcb");
    // What a screen reader's start tells a desktop's applications.
    qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    // The host's choice: the engine builds the accessibility of its pages only where it is made before it starts.
    qputenv("QTWEBENGINE_ENABLE_LINUX_ACCESSIBILITY", "1");

    const QApplication application(argc, argv);
    QApplication::setApplicationName("parvelo-tests");
    const int status = RUN_ALL_TESTS();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return status;
}
