#pragma once

#include "kits/reliability/storage/IOSFileSystem.h"
#include "kits/reliability/toggles/caches/IFeatureCache.h"
#include "platform/core/Guarded.h"

#include <memory>
#include <optional>

namespace parvelo::reliability {

/// Reads a JSON array of toggles from a file in the kit's folder, and keeps it once that has succeeded.
class FileFeatureCache final : public IFeatureCache {
public:
    FileFeatureCache(QString id, QString fileName,
                     std::shared_ptr<FileSystem> fileSystem = std::make_shared<IOSFileSystem>());

    [[nodiscard]] QString id() const override { return m_id; }
    void reset() override;
    [[nodiscard]] Result<std::vector<AnyFeature>> features() const override;

private:
    [[nodiscard]] std::optional<QByteArray> fileContent() const;

    QString m_id;
    QString m_fileName;
    std::shared_ptr<FileSystem> m_fileSystem;
    mutable Guarded<std::optional<std::vector<AnyFeature>>> m_features;
};

} // namespace parvelo::reliability
