/*
 * Decides whether the desktop has an application for an address's scheme by reading its
 * association files, and opens the address only then. The files are read again at each question,
 * so a newly installed application counts without a restart.
 */
#include "platform/ui/application/DesktopUrlOpener.h"

#include <QDesktopServices>
#include <QFile>
#include <QStandardPaths>
#include <algorithm>

namespace parvelo::ui {

namespace {

/// The files in which a freedesktop.org desktop lists its applications by the types they handle.
QStringList associationFiles()
{
    return QStandardPaths::locateAll(QStandardPaths::GenericConfigLocation, "mimeapps.list")
           + QStandardPaths::locateAll(QStandardPaths::ApplicationsLocation, "mimeapps.list")
           + QStandardPaths::locateAll(QStandardPaths::ApplicationsLocation, "mimeinfo.cache");
}

bool listsHandler(const QString& path, const QString& scheme)
{
    QFile file(path);
    // A file that cannot be read counts as listing no handler.
    if (!file.open(QIODevice::ReadOnly))
        return false;

    // For `mailto`, a line such as `x-scheme-handler/mailto=mail.desktop` matches; with nothing
    // after the equals sign it does not count.
    const QByteArray key = "x-scheme-handler/" + scheme.toUtf8() + '=';
    bool isAmongRemoved = false;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        // Entries under this heading name applications taken away from a type, so they are passed
        // over until the next heading.
        if (line.startsWith('['))
            isAmongRemoved = line == "[Removed Associations]";
        else if (!isAmongRemoved && line.startsWith(key) && line.size() > key.size())
            return true;
    }
    return false;
}

} // namespace

bool DesktopUrlOpener::hasHandler(const QUrl& url) const
{
    const QString scheme = url.scheme();
    // Web addresses are taken to have a browser, without a look at the files.
    if (scheme == "https" || scheme == "http")
        return true;
    return std::ranges::any_of(associationFiles(), [&](const QString& path) { return listsHandler(path, scheme); });
}

bool DesktopUrlOpener::launch(const QUrl& url)
{
    // The desktop's launcher reports success even when nothing handles the scheme.
    return hasHandler(url) && QDesktopServices::openUrl(url);
}

} // namespace parvelo::ui
