/*
 * Reads the process's and the machine's figures from the operating system, Qt and the C library.
 */
#include "kits/reliability/metrics/gauges/ResourcesUsageProvider.h"

#include <QDirIterator>
#include <QThread>

#include <ctime>
#include <fstream>
#include <unistd.h>

namespace parvelo::reliability {

std::optional<std::int64_t> OSResourcesUsageProvider::usedRam() const
{
    std::int64_t mappedPages = 0;
    std::int64_t residentPages = 0;
    // Both fields count pages; the first is read only to get to the second.
    if (!(std::ifstream("/proc/self/statm") >> mappedPages >> residentPages))
        return std::nullopt;
    // 25,600 pages of 4096 bytes make 104,857,600 bytes.
    return residentPages * sysconf(_SC_PAGESIZE);
}

std::int64_t OSResourcesUsageProvider::deviceRam() const
{
    return std::int64_t{sysconf(_SC_PHYS_PAGES)} * sysconf(_SC_PAGESIZE);
}

Seconds OSResourcesUsageProvider::cpuTime() const
{
    // The cast comes before the division to keep fractions of a second.
    return Seconds(static_cast<double>(std::clock()) / CLOCKS_PER_SEC);
}

int OSResourcesUsageProvider::cpuCoresCount() const
{
    return QThread::idealThreadCount();
}

std::optional<std::uint64_t> OSResourcesUsageProvider::size(const QString& path) const
{
    const QFileInfo top(path);
    if (!top.isReadable())
        return std::nullopt;
    if (!top.isDir())
        return top.size();

    std::uint64_t total = 0;
    // Hidden files count and symbolic links do not. An empty folder gives 0, which is a size and
    // not a failure.
    QDirIterator files(path, QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (files.hasNext())
        total += files.nextFileInfo().size();
    return total;
}

} // namespace parvelo::reliability
