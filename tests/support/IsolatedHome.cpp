#include "tests/support/IsolatedHome.h"

#include <QDir>
#include <unistd.h>

namespace parvelo::test {

IsolatedHome::IsolatedHome()
    : m_folder(QDir::temp().filePath("parvelo-test"))
{
    if (qEnvironmentVariableIsSet("PARVELO_TEST_HOME"))
        return;
    qputenv("PARVELO_TEST_HOME", m_folder.path().toUtf8());
    qputenv("HOME", m_folder.path().toUtf8());
    qputenv("XDG_RUNTIME_DIR", m_folder.path().toUtf8());
    for (const char* name : {"XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"})
        qunsetenv(name);
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

} // namespace parvelo::test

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
