#include "kits/reliability/toggles/caches/FileFeatureCache.h"

#include "kits/reliability/storage/LoggerDirectory.h"

#include <utility>

namespace parvelo::reliability {

FileFeatureCache::FileFeatureCache(QString fileName, std::shared_ptr<FileSystem> fileSystem)
    : m_fileName(std::move(fileName))
    , m_fileSystem(std::move(fileSystem))
{
}

Result<std::vector<AnyFeature>> FileFeatureCache::features() const
{
    if (const auto kept = m_features.get())
        return *kept;

    const auto directory = loggerDirectory();
    const auto content = directory ? m_fileSystem->contents(*directory + '/' + m_fileName) : std::nullopt;
    if (!content)
        return std::unexpected(FeatureCacheError::emptyCache);

    const auto features = decodeJson<std::vector<AnyFeature>>(*content);
    if (features)
        m_features.set(*features);
    return features;
}

} // namespace parvelo::reliability
