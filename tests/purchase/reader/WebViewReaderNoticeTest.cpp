#include "tests/support/Wait.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <gmock/gmock.h>
#include <string>

namespace parvelo::test {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;

constexpr char engineAccessibility[] = "QTWEBENGINE_ENABLE_LINUX_ACCESSIBILITY";
/// The switch of this program's own session, which has an application take itself for read whatever the desktop
/// says; the host below hears the desktop instead.
constexpr char readerAlwaysOn[] = "QT_LINUX_ACCESSIBILITY_ALWAYS_ON";

struct NoticeCase {
    const char* name;
    /// Whether the desktop says that a screen reader runs; the host then waits until its bridge has joined it.
    bool readerActive;
    bool engineAccessibilitySet;
    /// What the host prints as each of its two views shows.
    const char* readerAtShow;
    bool noticed;
};

void PrintTo(const NoticeCase& noticeCase, std::ostream* out)
{
    *out << noticeCase.name;
}

/// A host application on this desktop that shows two web views, as its developer starts it: what it prints, and the
/// lines of its console that speak of the engine's accessibility.
class WebViewReaderNoticeTest : public ::testing::TestWithParam<NoticeCase> {
protected:
    struct HostRun {
        QStringList printed;
        QStringList notices;
    };

    /// Tells the desktop's accessibility bus, which starts with the call, whether a screen reader runs, as a reader
    /// does when it starts.
    static void tellDesktopOfReader(bool running)
    {
        QProcess call;
        call.start("dbus-send",
                   {"--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                    "org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status", "string:ScreenReaderEnabled",
                    running ? "variant:boolean:true" : "variant:boolean:false"});
        const bool ended = waitUntil([&] { return call.state() == QProcess::NotRunning; });
        ASSERT_TRUE(ended && call.exitStatus() == QProcess::NormalExit && call.exitCode() == 0)
            << call.readAllStandardError().toStdString();
    }

    [[nodiscard]] static HostRun runHost(const NoticeCase& noticeCase)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "xcb");
        environment.insert("QT_MESSAGE_PATTERN", "%{category}: %{message}");
        environment.remove(readerAlwaysOn);
        environment.remove(engineAccessibility);
        if (noticeCase.engineAccessibilitySet)
            environment.insert(engineAccessibility, "1");

        QProcess host;
        host.setProcessEnvironment(environment);
        host.start(QCoreApplication::applicationDirPath() + "/reader_web_view_host",
                   noticeCase.readerActive ? QStringList{"awaiting-reader"} : QStringList{});
        const bool ended = waitUntil([&] { return host.state() == QProcess::NotRunning; });
        const QString console = QString::fromUtf8(host.readAllStandardError());
        EXPECT_TRUE(ended && host.exitStatus() == QProcess::NormalExit && host.exitCode() == 0)
            << console.toStdString();
        return {QString::fromUtf8(host.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts),
                console.split('\n').filter(engineAccessibility)};
    }
};

TEST_P(WebViewReaderNoticeTest, TellsTheDeveloperOnceWhereAReaderFindsThePagesEmpty)
{
    const NoticeCase& noticeCase = GetParam();
    tellDesktopOfReader(noticeCase.readerActive);
    const HostRun run = runHost(noticeCase);

    EXPECT_THAT(run.printed, ElementsAre(noticeCase.readerAtShow, noticeCase.readerAtShow, "shown"));
    if (noticeCase.noticed) {
        ASSERT_EQ(run.notices.size(), 1) << run.notices.join('\n').toStdString();
        EXPECT_THAT(run.notices.first().toStdString(),
                    AllOf(StartsWith("parvelo.sdk: "), HasSubstr("web pages as empty"),
                          HasSubstr(std::string("set ") + engineAccessibility + "=1 before QApplication")));
    } else {
        EXPECT_THAT(run.notices, IsEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Desktop, WebViewReaderNoticeTest,
                         ::testing::Values(NoticeCase{"ReaderWithoutTheEngines", true, false, "reader active", true},
                                           NoticeCase{"ReaderWithTheEngines", true, true, "reader active", false},
                                           NoticeCase{"NoReader", false, false, "no reader", false}),
                         [](const ::testing::TestParamInfo<NoticeCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace parvelo::test
