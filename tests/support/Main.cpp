#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <gmock/gmock.h>
#include <unistd.h>

namespace {

/// Keeps a test away from the user's files, keyring and display, and from the tests beside it.
/// A process that a test starts inherits these folders, which is how a restart is tested.
void isolate(const QTemporaryDir& home)
{
    qputenv("PARVELO_TEST_HOME", home.path().toUtf8());
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_RUNTIME_DIR", home.path().toUtf8());
    for (const char* name : {"XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"})
        qunsetenv(name);
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

} // namespace

/// The web engine frees objects through a base of another size.
extern "C" const char* __asan_default_options()
{
    return "new_delete_type_mismatch=0";
}

/// What the web engine, the PDF renderer and the system libraries below them never free.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libQt6WebEngineCore.so\n"
           "leak:libQt6Pdf.so\n"
           "leak:libfontconfig.so\n"
           "leak:libudev.so\n";
}

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();

    const QTemporaryDir home(QDir::temp().filePath("parvelo-test"));
    if (!qEnvironmentVariableIsSet("PARVELO_TEST_HOME"))
        isolate(home);

    const QApplication application(argc, argv);
    QApplication::setApplicationName("parvelo-tests");
    const int status = RUN_ALL_TESTS();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return status;
}
