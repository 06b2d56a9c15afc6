#include "kits/reliability/logging/LogSite.h"

#include <QDir>

#include <array>
#include <utility>

namespace parvelo::reliability {

namespace {

/// Where this file lies below the repository's root.
constexpr char ownPlace[] = "kits/reliability/logging/LogSite.cpp";

/// The root of the sources as this build named them, found from this file's own place.
QString sourceRoot()
{
    static const QString root = [] {
        const QString own = QString::fromUtf8(std::source_location::current().file_name());
        return own.endsWith(QLatin1String(ownPlace)) ? own.chopped(qsizetype(sizeof(ownPlace) - 1)) : QString();
    }();
    return root;
}

/// The folders at the sources' root that hold code.
constexpr std::array topFolders{"/ParveloSDK/",  "/kits/",  "/platform/", "/tds/",
                                "/tds-wrapper/", "/tests/", "/examples/", "/benchmarks/"};

/// A place below the sources' root, as "ParveloSDK/Parvelo.cpp": the logs are uploaded, and the builder's disk is none
/// of their readers' business. A compiler cache shared between checkouts can hand over objects built in another one,
/// whose names begin elsewhere: those are named from the first folder of the sources in them. A file from elsewhere is
/// named alone.
QString placeInSources(const char* fileName)
{
    const QString file = QDir::fromNativeSeparators(QString::fromUtf8(fileName));
    const QString root = sourceRoot();
    if (!root.isEmpty() && file.startsWith(root)) {
        return file.sliced(root.size());
    }
    if (QDir::isRelativePath(file)) {
        return file;
    }
    qsizetype first = -1;
    for (const char* folder : topFolders) {
        const qsizetype at = file.indexOf(QLatin1String(folder));
        if (at >= 0 && (first < 0 || at < first)) {
            first = at;
        }
    }
    return first >= 0 ? file.sliced(first + 1) : file.section(u'/', -1);
}

} // namespace

LogSite::LogSite(const std::source_location& location)
    : file(placeInSources(location.file_name()))
    , line(location.line())
    , function(QString::fromUtf8(location.function_name()))
{
}

LogSite LogSite::named(QString function, const std::source_location& location)
{
    LogSite site(location);
    site.function = std::move(function);
    return site;
}

} // namespace parvelo::reliability
