#include "kits/reliability/logging/LogSite.h"

#include <QDir>

#include <utility>

namespace parvelo::reliability {

namespace {

/// A place below the sources' root, as "ParveloSDK/Parvelo.cpp", which is how the build names our files: the logs are
/// uploaded, and the builder's disk is none of their readers' business. A file named by a whole path lies outside the
/// sources, and is named alone.
QString placeInSources(const char* fileName)
{
    const QString file = QDir::fromNativeSeparators(QString::fromUtf8(fileName));
    return QDir::isRelativePath(file) ? file : file.section(u'/', -1);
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
