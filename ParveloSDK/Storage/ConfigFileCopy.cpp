/*
 * Keeps one configuration on disk beside a file naming its partner, and reads it back only when
 * that name matches. Reads and writes share one lock across all instances in the process, because
 * the two files are only meaningful together.
 */
#include "ParveloSDK/Storage/ConfigFileCopy.h"

#include "platform/store/Files.h"

#include <QDir>
#include <QFile>
#include <mutex>

namespace parvelo {

namespace {

/// Keeps the two files in step when flows run side by side.
std::mutex filesMutex;

} // namespace

ConfigFileCopy::ConfigFileCopy(const QString& folder, QString partnerId)
    : m_configPath(QDir(folder).filePath("parvelo-sdk-config.json"))
    , m_ownerPath(QDir(folder).filePath("parvelo-sdk-config.partner"))
    , m_partnerId(std::move(partnerId))
{
}

std::optional<PartnerServerConfig> ConfigFileCopy::read() const
{
    const std::scoped_lock lock(filesMutex);
    const auto content = store::readFile(m_configPath, mostPartnerConfigBytes);
    return content && isOwn() ? toOptional(decodeJson<PartnerServerConfig>(*content)) : std::nullopt;
}

void ConfigFileCopy::write(const PartnerServerConfig& config) const
{
    const std::scoped_lock lock(filesMutex);
    const bool belongsToAnother = QFile::exists(m_ownerPath) && !isOwn();
    // The other partner's name goes before the configuration is replaced. An interruption after
    // this leaves a copy without an owner, which `read` rejects; if the name cannot be removed,
    // the old pair stays as it was.
    if (belongsToAnother && !QFile::remove(m_ownerPath)) {
        return;
    }
    // A copy that would not be read back is not written.
    const QByteArray content = Json(config).serialize();
    if (content.size() > mostPartnerConfigBytes) {
        return;
    }
    // The name is written last, and only after the configuration has been stored.
    if (store::writeFileAtomically(m_configPath, content)) {
        static_cast<void>(store::writeFileAtomically(m_ownerPath, m_partnerId.toUtf8()));
    }
}

bool ConfigFileCopy::isOwn() const
{
    // A missing or unreadable owner file compares unequal, so it counts as not own.
    return store::readFile(m_ownerPath, mostPartnerConfigBytes) == m_partnerId.toUtf8();
}

} // namespace parvelo
