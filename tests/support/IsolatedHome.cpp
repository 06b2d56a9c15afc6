#include "tests/support/IsolatedHome.h"

#include <QDir>
#include <cstdarg>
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

#ifdef __SANITIZE_THREAD__

/// Qt and its event loop's GLib are not instrumented and lock with bare futexes, so what they hand
/// between threads looks raced for. Only their own calls to the C library are left out; our code is checked on any
/// stack.
extern "C" const char* __tsan_default_suppressions()
{
    return "called_from_lib:libQt6Core.so\n"
           "called_from_lib:libQt6Gui.so\n"
           "called_from_lib:libglib-2.0.so\n";
}

extern "C" int __clone(int (*start)(void*), void* stack, int flags, void* argument, ...);

/// `QProcess` starts a child that shares our memory. ThreadSanitizer's own `clone` would mark the calling thread as
/// that child, and see none of its locks from then on.
extern "C" int clone(int (*start)(void*), void* stack, int flags, void* argument, ...) noexcept
{
    std::va_list further;
    va_start(further, argument);
    int* const childDescriptor = va_arg(further, int*);
    va_end(further);
    return __clone(start, stack, flags, argument, childDescriptor);
}

#endif
