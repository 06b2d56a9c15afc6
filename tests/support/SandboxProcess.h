#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QProcess>
#include <QString>

namespace parvelo::test {

/// The sandbox's process and the line protocol on its standard streams.
class SandboxProcess {
public:
    explicit SandboxProcess(const QString& folder);
    ~SandboxProcess();

    /// Blocks until the command is answered. Throws when it fails, which fails the test.
    QJsonValue run(const QString& command, QJsonObject arguments = {});

private:
    QByteArray readLine();

    QProcess m_process;
};

} // namespace parvelo::test
