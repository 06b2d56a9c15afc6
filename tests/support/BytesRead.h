#pragma once

#include <QByteArray>
#include <QFile>
#include <QtGlobal>

namespace parvelo::test {

/// The bytes that this process has read so far, from files, pipes and sockets alike: what a read of a file did not
/// take shows as a count that stayed below the file's size.
inline qint64 bytesReadSoFar()
{
    QFile counters("/proc/self/io");
    if (!counters.open(QFile::ReadOnly))
        qFatal("No counters of this process's reads");
    for (const QByteArray& line : counters.readAll().split('\n')) {
        if (line.startsWith("rchar:"))
            return line.mid(6).trimmed().toLongLong();
    }
    qFatal("No count of the bytes this process has read");
}

} // namespace parvelo::test
