#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <memory>

namespace parvelo::test {

/// The sandbox's process and the line protocol on its standard streams.
class SandboxProcess {
public:
    /// Takes the tests' commands.
    explicit SandboxProcess(const QString& folder);
    /// As a merchant starts it, with these arguments and no commands.
    [[nodiscard]] static std::unique_ptr<SandboxProcess> startedByHand(const QStringList& arguments);
    ~SandboxProcess();
    SandboxProcess(const SandboxProcess&) = delete;
    SandboxProcess& operator=(const SandboxProcess&) = delete;

    /// The folder that the sandbox is started in, as a package of its sources.
    [[nodiscard]] static QString workingFolder();

    /// Blocks until the command is answered. Throws when it fails, which fails the test.
    QJsonValue run(const QString& command, QJsonObject arguments = {});

    /// Blocks until the sandbox prints a line. Throws when none comes.
    QByteArray readLine();

private:
    explicit SandboxProcess(const QStringList& arguments);

    QProcess m_process;
};

} // namespace parvelo::test
