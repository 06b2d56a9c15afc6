/*
 * Loads the toggles from their file on first use and answers from memory after that, until a
 * reset.
 */
#include "kits/reliability/toggles/caches/FileFeatureCache.h"

#include "kits/reliability/storage/LoggerDirectory.h"

#include <utility>

namespace parvelo::reliability {

FileFeatureCache::FileFeatureCache(QString id, QString fileName, std::shared_ptr<FileSystem> fileSystem)
    : m_id(std::move(id))
    , m_fileName(std::move(fileName))
    , m_fileSystem(std::move(fileSystem))
{
}

void FileFeatureCache::reset()
{
    m_features.set(std::nullopt);
}

Result<std::vector<AnyFeature>> FileFeatureCache::features() const
{
    if (const auto kept = m_features.get())
        return *kept;

    const auto content = fileContent();
    // No folder, no file and no contents all count as an empty cache, which the context does not
    // log.
    if (!content)
        return std::unexpected(FeatureCacheError::emptyCache);

    const auto features = decodeJson<std::vector<AnyFeature>>(*content);
    // A failed decoding is not kept, so the next call reads the file again. An empty array is a
    // success and is kept.
    if (features)
        m_features.set(*features);
    return features;
}

std::optional<QByteArray> FileFeatureCache::fileContent() const
{
    const auto directory = loggerDirectory();
    if (!directory)
        return std::nullopt;

    const QString path = *directory + '/' + m_fileName;
    return m_fileSystem->fileExists(path) ? m_fileSystem->contents(path) : std::nullopt;
}

} // namespace parvelo::reliability
