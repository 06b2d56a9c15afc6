/*
 * Mounts a size-limited tmpfs over a folder, which `fill` uses up with one file and `makeRoom`
 * frees by removing that file.
 */
#include "tests/support/SmallDisk.h"

#include <QDir>
#include <QFile>
#include <sys/mount.h>

namespace parvelo::test {

SmallDisk::SmallDisk(const QString& folder, const QByteArray& size)
    : m_folder(folder)
{
    QDir().mkpath(m_folder);
    // After a failed mount the folder still lies on the disk beneath, whose room `fill` would
    // take, so check `isMounted` first.
    m_isMounted =
        mount("tmpfs", QFile::encodeName(m_folder).constData(), "tmpfs", 0, ("size=" + size).constData()) == 0;
}

SmallDisk::~SmallDisk()
{
    if (m_isMounted)
        umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
}

bool SmallDisk::fill() const
{
    QFile filler(fillerPath());
    if (!filler.open(QFile::WriteOnly))
        return false;
    const QByteArray block(512, 'x');
    // Without the flush, a write could succeed into the buffer of `QFile` alone.
    while (filler.write(block) == block.size() && filler.flush()) {
    }
    return true;
}

void SmallDisk::makeRoom() const
{
    QFile::remove(fillerPath());
}

QString SmallDisk::fillerPath() const
{
    return QDir(m_folder).filePath("filler");
}

} // namespace parvelo::test
