#include "platform/core/device/DeviceIntegrity.h"

#include <QByteArray>
#include <QFile>
#include <memory>
#include <unistd.h>

namespace parvelo {

namespace {

/// The value of the first "name: value" line of a kernel file; empty if there is none.
QByteArray kernelField(const QString& path, const QByteArray& name)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    for (QByteArray line = file.readLine(); !line.isEmpty(); line = file.readLine()) {
        if (line.startsWith(name)) {
            return line.sliced(line.indexOf(':') + 1).trimmed();
        }
    }
    return {};
}

} // namespace

Replaceable<DeviceIntegrity>& DeviceIntegrity::current()
{
    // Never destroyed: background work may ask while the process exits.
    static auto& integrity = *new Replaceable<DeviceIntegrity>(std::make_shared<DeviceIntegrity>());
    return integrity;
}

bool DeviceIntegrity::isJailbroken() const
{
    return geteuid() == 0;
}

bool DeviceIntegrity::isDebuggerAttached() const
{
    return kernelField("/proc/self/status", "TracerPid").toInt() != 0;
}

bool DeviceIntegrity::isEmulator() const
{
    return kernelField("/proc/cpuinfo", "flags").split(' ').contains("hypervisor");
}

} // namespace parvelo
