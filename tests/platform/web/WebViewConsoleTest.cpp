#include "tests/support/Wait.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <gmock/gmock.h>
#include <string>

namespace parvelo::test {
namespace {

/// The first line of the dump that the engine prints as information as it starts.
constexpr char engineDump[] = "GL Type:";

struct ConsoleCase {
    const char* name;
    bool hasOwnFilter;
    /// The application's rules beside its own "shop.rules.debug=false".
    const char* rules;
    bool showsDump;
};

void PrintTo(const ConsoleCase& consoleCase, std::ostream* out)
{
    *out << consoleCase.name;
}

/// A merchant's application that shows two web views, in a process of its own, since the engine starts once in a
/// process: whether its console holds the engine's dump, and whether its own rules and filter still decide.
class WebViewConsoleTest : public ::testing::TestWithParam<ConsoleCase> {};

TEST_P(WebViewConsoleTest, TheEnginesStartIsQuietUnlessTheApplicationAsksForIt)
{
    const ConsoleCase& consoleCase = GetParam();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_LOGGING_RULES", QString("shop.rules.debug=false;") + consoleCase.rules);

    QProcess host;
    host.setProcessEnvironment(environment);
    host.start(QCoreApplication::applicationDirPath() + "/web_console_host",
               consoleCase.hasOwnFilter ? QStringList{"own-filter"} : QStringList{});
    const bool ended = waitUntil([&] { return host.state() == QProcess::NotRunning; });
    const std::string console = host.readAllStandardError().toStdString();

    ASSERT_TRUE(ended && host.exitStatus() == QProcess::NormalExit && host.exitCode() == 0) << console;
    EXPECT_EQ(host.readAllStandardOutput(), "kept\n");
    EXPECT_EQ(QString::fromStdString(console).count(engineDump), consoleCase.showsDump ? 1 : 0) << console;
}

INSTANTIATE_TEST_SUITE_P(
    Host, WebViewConsoleTest,
    ::testing::Values(ConsoleCase{"WithQtsFilter", false, "", false}, ConsoleCase{"WithItsOwnFilter", true, "", false},
                      ConsoleCase{"AskingForTheDumpByRule", false, "qt.webenginecontext.info=true", true},
                      ConsoleCase{"AskingForTheDumpByRuleThroughItsOwnFilter", true, "qt.webenginecontext=true", true}),
    [](const ::testing::TestParamInfo<ConsoleCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace parvelo::test
