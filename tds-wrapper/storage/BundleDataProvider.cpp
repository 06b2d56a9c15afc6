/*
 * Builds a path from folder, name and type and reads that file up to a size limit, dropping the
 * reason when the read fails.
 */
#include "tds-wrapper/storage/BundleDataProvider.h"

#include "platform/core/Result.h"
#include "platform/store/Files.h"

namespace parvelo::tds_wrapper {

namespace {

/// Certificates and the list of them take kilobytes.
constexpr qint64 maxFileSize = 1 << 20;

} // namespace

std::optional<QByteArray> BundleDataProvider::data(const QString& resource, const QString& type) const
{
    // Without this check the path would begin with a slash and lead to the file system's root.
    if (folder.isEmpty())
        return std::nullopt;

    // "ca" with type "pem" gives "ca.pem"; without a type no dot is added.
    const QString fileName = type.isEmpty() ? resource : resource + '.' + type;
    return toOptional(store::readFile(folder + '/' + fileName, maxFileSize));
}

} // namespace parvelo::tds_wrapper
