/*
 * Starts the Python sandbox as a child process and exchanges lines of compact JSON with it. `run`
 * writes a command and takes the next line from `readLine` as its answer, so a line left unread
 * would be mistaken for that answer.
 */
#include "tests/support/SandboxProcess.h"

#include "tests/support/Wait.h"

#include <QDir>
#include <QJsonDocument>
#include <stdexcept>

namespace parvelo::test {

SandboxProcess::SandboxProcess(const QString& folder)
    : SandboxProcess(QStringList{"--control", "--folder", folder, "--browser-home", QDir::homePath()})
{
}

std::unique_ptr<SandboxProcess> SandboxProcess::startedByHand(const QStringList& arguments)
{
    return std::unique_ptr<SandboxProcess>(new SandboxProcess(arguments));
}

QString SandboxProcess::workingFolder()
{
    return PARVELO_SOURCE_DIR;
}

SandboxProcess::SandboxProcess(const QStringList& arguments)
{
    m_process.setWorkingDirectory(workingFolder());
    // Only the error stream is passed on; standard output stays readable here, since the answers
    // come on it.
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start("/usr/bin/python3", QStringList{"-m", "sandbox"} + arguments);
}

SandboxProcess::~SandboxProcess()
{
    m_process.kill();
    m_process.waitForFinished();
}

QJsonValue SandboxProcess::run(const QString& command, QJsonObject arguments)
{
    arguments.insert("command", command);
    // Compact JSON holds no line break, so the newline alone ends the command.
    m_process.write(QJsonDocument(arguments).toJson(QJsonDocument::Compact) + '\n');

    const QByteArray line = readLine();
    const QJsonObject answer = QJsonDocument::fromJson(line).object();
    // Tests for the key, not its value, so a null result still counts as success. Without an
    // "error" text the raw line becomes the message.
    if (!answer.contains("result"))
        throw std::runtime_error(answer["error"].toString(line).toStdString());
    return answer["result"];
}

QByteArray SandboxProcess::readLine()
{
    constexpr int limit = std::chrono::milliseconds(patience).count();
    // One read may bring only part of a line, so each further wait gets the full limit again.
    while (!m_process.canReadLine()) {
        if (!m_process.waitForReadyRead(limit))
            throw std::runtime_error("The sandbox does not answer: " + m_process.errorString().toStdString());
    }
    return m_process.readLine();
}

} // namespace parvelo::test
