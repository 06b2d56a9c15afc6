/*
 * Starts a second program beside the test and follows it through the lines that it prints. Each
 * static maker turns its task into a first argument, such as "buy" or "hold", and its values into
 * those after it; the constructor then sets the environment and starts the program. Output is
 * gathered in two buffers that only grow, so every question about it searches all that has been
 * read since the start. Makers that go through held() return only once the program has reported
 * its lock, while the others return as soon as it has started.
 */
#include "tests/faults/HostProcess.h"

#include "platform/core/device/HostApplication.h"
#include "tests/support/Sandbox.h"
#include "tests/support/Wait.h"

#include <QCoreApplication>
#include <QProcessEnvironment>
#include <chrono>
#include <stdexcept>

namespace parvelo::test {

namespace {

constexpr auto program = "faults_host_process";
constexpr int startMilliseconds = 30'000;
/// Long enough for a whole purchase with its sign-in.
constexpr std::chrono::minutes purchaseLimit{3};

} // namespace

std::unique_ptr<HostProcess> HostProcess::buying(const Sandbox& sandbox, const QString& phone,
                                                 const QString& screenName, const QString& wallClockShift,
                                                 const QString& newCard, const QString& orderId)
{
    QStringList arguments{"buy", HostApplication::current()->identifier(), sandbox.settingsFile(), phone};
    // The arguments are told apart by position, so an optional one is passed even when empty if a
    // later one is given. With only the order id "A7", the list ends with the phone, "", "" and
    // "A7".
    if (!screenName.isEmpty() || !newCard.isEmpty() || !orderId.isEmpty())
        arguments << screenName;
    if (!newCard.isEmpty() || !orderId.isEmpty())
        arguments << newCard;
    if (!orderId.isEmpty())
        arguments << orderId;
    // The constructor is private, which std::make_unique could not call.
    return std::unique_ptr<HostProcess>(new HostProcess(arguments, wallClockShift));
}

std::unique_ptr<HostProcess> HostProcess::loggingOut(const Sandbox& sandbox)
{
    return std::unique_ptr<HostProcess>(
        new HostProcess({"logout", HostApplication::current()->identifier(), sandbox.settingsFile()}));
}

bool HostProcess::waitForLine(const QString& line, std::chrono::milliseconds limit)
{
    // The line break makes sure that the line has arrived to its end: "stopped" does not match
    // while only "stop" has come, nor does it match "stopped early". A line printed before this
    // call counts as well.
    const QByteArray wanted = line.toUtf8() + '\n';
    // The wait also ends when the process does, so that a crash does not use up the whole limit.
    // The buffer is therefore looked at once more to tell the two endings apart.
    return waitUntil(
               [&] {
                   readOutput();
                   return m_output.contains(wanted) || !isRunning();
               },
               limit)
           && m_output.contains(wanted);
}

std::unique_ptr<HostProcess> HostProcess::holding(const QString& path)
{
    return held(std::unique_ptr<HostProcess>(new HostProcess({"hold", path})));
}

std::unique_ptr<HostProcess> HostProcess::remaking(const QString& path,
                                                   std::optional<std::chrono::milliseconds> lettingGoAfter)
{
    QStringList arguments{"remake", path};
    // Without a time the argument is left out altogether, which is not the same as passing 0.
    if (lettingGoAfter)
        arguments << QString::number(lettingGoAfter->count());
    return held(std::unique_ptr<HostProcess>(new HostProcess(arguments)));
}

std::unique_ptr<HostProcess> HostProcess::holdingTheFolderOf(const QString& path)
{
    return held(std::unique_ptr<HostProcess>(new HostProcess({"lock-folder", path})));
}

std::unique_ptr<HostProcess> HostProcess::readingTheDeviceId()
{
    return std::unique_ptr<HostProcess>(new HostProcess({"device-id", HostApplication::current()->identifier()}));
}

// Takes the holder over while it waits. If the program ends or the wait runs out before "held" is
// printed, the exception destroys the holder, and with it the process.
std::unique_ptr<HostProcess> HostProcess::held(std::unique_ptr<HostProcess> holder)
{
    if (!waitUntil([&] {
            holder->readOutput();
            return holder->m_output.contains("held\n") || !holder->isRunning();
        })
        || !holder->m_output.contains("held\n"))
        throw std::runtime_error("The lock was not taken: " + holder->m_output.toStdString());
    return holder;
}

std::unique_ptr<HostProcess> HostProcess::writing(const QString& path)
{
    return std::unique_ptr<HostProcess>(new HostProcess({"write", path}));
}

std::unique_ptr<HostProcess> HostProcess::writingKilledWhereThePathHoldsNoFile(const QString& path)
{
    return std::unique_ptr<HostProcess>(new HostProcess({"write", path}, {}, {.whereGone = path}));
}

std::unique_ptr<HostProcess> HostProcess::writingKilledAtStep(const QString& path, int step)
{
    // Steps count from 1. A step of 0 would set no killing up, and the writer would run on as one
    // from writing() does.
    return std::unique_ptr<HostProcess>(new HostProcess({"write", path}, {}, {.atStep = step}));
}

HostProcess::Writings HostProcess::stopWriting()
{
    m_process.write("stop\n");
    // A writer that has died without printing "stopped" ends this wait early and is reported by
    // the exception, with the last 2000 bytes of its output.
    if (!waitForLine("stopped", purchaseLimit))
        throw std::runtime_error("The writer did not stop: " + m_output.right(2000).toStdString());
    return writingsSoFar();
}

HostProcess::Writings HostProcess::writingsSoFar()
{
    readOutput();
    Writings writings;
    for (const QString& line : QString::fromUtf8(m_output).split('\n')) {
        // Both prefixes are eight characters long, so mid(8) leaves what follows the space:
        // "written 12" gives 12. Lines with neither prefix, such as "stopped", are passed over.
        if (line.startsWith("written "))
            writings.written.push_back(line.mid(8).toInt());
        else if (line.startsWith("refused "))
            writings.refusals << line.mid(8);
    }
    return writings;
}

namespace {

/// Loads the library into the program ahead of any other.
void preload(QProcessEnvironment& environment, const QString& library)
{
    // Libraries already named in the variable are kept behind the new one: "a.so" becomes
    // "b.so:a.so" when b.so is added. Empty parts are skipped, so an unset variable gives the
    // library alone, without a stray colon.
    QStringList preloads = environment.value("LD_PRELOAD").split(':', Qt::SkipEmptyParts);
    preloads.prepend(library);
    environment.insert("LD_PRELOAD", preloads.join(':'));
    // A preloaded library comes ahead of the address sanitizer's runtime, which would otherwise refuse to start a
    // program built with it.
    QStringList sanitizer = environment.value("ASAN_OPTIONS").split(':', Qt::SkipEmptyParts);
    sanitizer << "verify_asan_link_order=0";
    environment.insert("ASAN_OPTIONS", sanitizer.join(':'));
}

} // namespace

HostProcess::HostProcess(const QStringList& arguments, const QString& wallClockShift, const Killing& killing)
{
    // The program is looked for in the folder of the test's own executable, whatever the working
    // directory is.
    const QString path = QCoreApplication::applicationDirPath() + '/' + program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!wallClockShift.isEmpty()) {
        // The clock's library is preloaded into the program itself: the library's own launcher would run it as a
        // child that outlives a kill of the launcher, still paying.
        preload(environment, PARVELO_FAKETIME_LIBRARY);
        environment.insert("FAKETIME", wallClockShift);
        // Only the wall clock is shifted. The monotonic clock, by which timers and timeouts run,
        // stays true.
        environment.insert("FAKETIME_DONT_FAKE_MONOTONIC", "1");
    }
    // One library serves both ways of dying, so it is preloaded once, and the variables set below
    // tell it which is meant. After a clock shift it comes ahead of the clock's library, as
    // preload() puts the newest first.
    if (!killing.whereGone.isEmpty() || killing.atStep > 0)
        preload(environment, PARVELO_KILLED_WHERE_GONE_LIBRARY);
    if (!killing.whereGone.isEmpty())
        environment.insert("PARVELO_KILLED_WHERE_GONE", killing.whereGone);
    if (killing.atStep > 0)
        environment.insert("PARVELO_KILLED_AT_STEP", QString::number(killing.atStep));
    // The environment has to be in place before start(), since a running process does not take up
    // later changes.
    m_process.setProcessEnvironment(environment);
    m_process.start(path, arguments);
    if (!m_process.waitForStarted(startMilliseconds))
        throw std::runtime_error("The host's second process did not start");
}

HostProcess::~HostProcess()
{
    kill();
}

bool HostProcess::isRunning() const
{
    return m_process.state() != QProcess::NotRunning;
}

void HostProcess::kill()
{
    if (!isRunning())
        return;
    // Waiting for the end matters as much as the kill: the system lets go of a process's file
    // locks when it ends, so a test can go on to the same files after this returns.
    m_process.kill();
    m_process.waitForFinished();
}

bool HostProcess::waitForEnd()
{
    // After three minutes this gives false and leaves the process running; the destructor still
    // kills it.
    return waitUntil([this] { return !isRunning(); }, purchaseLimit);
}

// Reading empties the process's channels, so the bytes are appended and kept here. A line may come
// in pieces over several calls, and is whole only in the buffer.
void HostProcess::readOutput()
{
    m_output += m_process.readAllStandardOutput();
    m_console += m_process.readAllStandardError();
}

QString HostProcess::result()
{
    readOutput();
    for (const QString& line : QString::fromUtf8(m_output).split('\n')) {
        // The first such line wins, and "result " is seven characters long: "result success" gives
        // "success". An empty string means that no result has been printed so far, or an empty
        // one.
        if (line.startsWith("result "))
            return line.mid(7);
    }
    return {};
}

QStringList HostProcess::consoleLinesWith(const QString& text)
{
    readOutput();
    // The two filters follow each other, so a line must contain both "parvelo.sdk" and the text.
    // This leaves out what other libraries write to the error channel.
    return QString::fromUtf8(m_console).split('\n').filter("parvelo.sdk").filter(text);
}

} // namespace parvelo::test
