/*
 * Reads the process's memory, threads, descriptors and sleeps from /proc, the allocator and
 * getrusage(). Each call takes a fresh reading. A /proc file that cannot be opened reads as empty,
 * which the parsers turn into zero.
 */
#include "benchmarks/measure/ProcessUsage.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

namespace parvelo::benchmarks {

namespace {

constexpr double bytesPerMegabyte = 1024 * 1024;

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// `QDir::System` keeps sockets, pipes and broken links in the list; many descriptors would
// otherwise be missing.
QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
}

} // namespace

double residentMegabytes()
{
    constexpr int residentColumn = 1;
    const double pages = contents("/proc/self/statm").split(' ').value(residentColumn).toDouble();
    // The kernel counts in pages: 25600 pages of 4096 bytes are 100 megabytes.
    return pages * getpagesize() / bytesPerMegabyte;
}

double peakResidentMegabytes()
{
    for (const QByteArray& line : contents("/proc/self/status").split('\n')) {
        // From "VmHWM: 2048 kB" the label's six characters are cut off and 2048 is taken. Times
        // 1024 that is bytes, or 2 megabytes.
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() * 1024 / bytesPerMegabyte;
    }
    return 0;
}

void resetPeakResident()
{
    // Setting the peak to the present figure.
    QFile file("/proc/self/clear_refs");
    if (file.open(QIODevice::WriteOnly))
        file.write("5");
}

double heapMegabytes()
{
    return static_cast<double>(mallinfo2().uordblks) / bytesPerMegabyte;
}

int threadCount()
{
    return static_cast<int>(entries("/proc/self/task").size());
}

int descriptorCount()
{
    return static_cast<int>(entries("/proc/self/fd").size());
}

long sleepCount()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Voluntary context switches, summed over the threads of the process.
    return usage.ru_nvcsw;
}

bool isWebEngineRunning()
{
    return std::ranges::any_of(entries("/proc/self/task"), [](const QString& thread) {
        // A thread may end after it was listed; its name then reads as empty and does not match.
        return contents("/proc/self/task/" + thread + "/comm").startsWith("Chrome");
    });
}

} // namespace parvelo::benchmarks
