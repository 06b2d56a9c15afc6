/*
 * Runs the sandbox as a real process, as someone would from a command line, and checks its
 * settings file, its refusal of conflicting options and its end. Processes start in the sandbox's
 * working folder, because Python looks for the module there. The last test follows a process by
 * its id under /proc, so it depends on Linux.
 */
#include "ParveloSDK/Model/ParveloSettings.h"
#include "tests/support/SandboxProcess.h"

#include "tests/support/Wait.h"

#include <QFile>
#include <QTemporaryDir>
#include <csignal>

#include <gtest/gtest.h>

namespace parvelo::test {
namespace {

TEST(SandboxCommandTest, WritesItsSettingsWhereTheApplicationReadsThemAtEveryStart)
{
    const QTemporaryDir folder;
    // The app folder does not exist yet, so it has to be made along with the file.
    const QString application = folder.filePath("app/parvelo.json");
    const QStringList arguments{"--folder", folder.filePath("sandbox"), "--settings", application};

    // The second round starts over the file and folder that the first left behind.
    for (int start = 0; start < 2; ++start) {
        const auto sandbox = SandboxProcess::startedByHand(arguments);
        EXPECT_EQ(sandbox->readLine().trimmed(), "settings: " + application.toUtf8());
        const auto settings = ParveloSettings::load(application);
        ASSERT_TRUE(settings) << settings.error().description().toStdString();
        EXPECT_TRUE(settings->backend.baseUrl.host().endsWith(".localhost"));
    }
    // Naming a file moves the settings there; no second copy may stay in the sandbox's own folder.
    EXPECT_FALSE(QFile::exists(folder.filePath("sandbox/settings.json")));
}

// Under control the settings go where a command says; a file named as well would be left unwritten without a word.
TEST(SandboxCommandTest, RefusesASettingsFileThatItsControlWouldNotWrite)
{
    const QTemporaryDir folder;
    QProcess sandbox;
    sandbox.setWorkingDirectory(SandboxProcess::workingFolder());
    sandbox.start("/usr/bin/python3", {"-m", "sandbox", "--control", "--settings", folder.filePath("parvelo.json")});
    ASSERT_TRUE(sandbox.waitForFinished());
    EXPECT_EQ(sandbox.exitCode(), 2);
    EXPECT_TRUE(sandbox.readAllStandardError().contains("--settings has no use with --control"));
}

/// True once no process has the id, or only its exit status is left.
bool hasEnded(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    // The state follows the program name, which stands in brackets and may hold brackets itself,
    // hence the split and the last part. For "12 (python3) Z 1" that part starts with Z, a process
    // that has ended but was not yet collected by its parent.
    return !stat.open(QIODevice::ReadOnly) || stat.readAll().split(')').last().trimmed().startsWith('Z');
}

TEST(SandboxCommandTest, EndsWithTheProcessThatStartedItEvenWhenThatHasEndedFirst)
{
    const QTemporaryDir folder;
    // The output is sent away so that the sandbox does not keep the starter's pipes open.
    const QString sandbox =
        QStringLiteral("/usr/bin/python3 -m sandbox --folder %1 >/dev/null 2>&1").arg(folder.path());
    // Each writes the sandbox's process id into a file.
    const QString pidFile = folder.filePath("pid");
    // In the first case $! is the id of the background job. In the second the shell writes its own
    // id and exec keeps it for the sandbox.
    const struct {
        const char* start;
        QString starter;
    } cases[] = {
        {"from a shell that ends a second later", sandbox + " & echo $! >" + pidFile + "; sleep 1"},
        {"detached, its starter gone before it looks",
         "setsid -f /bin/sh -c 'echo $$ >" + pidFile + "; exec " + sandbox + "'"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.start);
        // Otherwise the second case could read the id left by the first.
        QFile::remove(pidFile);
        QProcess starter;
        starter.setWorkingDirectory(SandboxProcess::workingFolder());
        starter.start("/bin/sh", {"-c", each.starter});
        qint64 pid = 0;
        ASSERT_TRUE(waitUntil([&] {
            QFile file(pidFile);
            const QByteArray line = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
            // The file can be seen before it is fully written; the line break shows that the id is
            // complete.
            pid = line.endsWith('\n') ? line.trimmed().toLongLong() : 0;
            return pid > 0;
        }));
        starter.waitForFinished();
        ASSERT_EQ(starter.state(), QProcess::NotRunning);
        const bool ended = waitUntil([&] { return hasEnded(pid); }, std::chrono::seconds(10));
        EXPECT_TRUE(ended);
        // Keeps a sandbox that failed the test from running on after it.
        if (!ended)
            ::kill(static_cast<pid_t>(pid), SIGKILL);
    }
}

} // namespace
} // namespace parvelo::test
