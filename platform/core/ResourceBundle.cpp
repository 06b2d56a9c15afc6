#include "platform/core/ResourceBundle.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <utility>

namespace parvelo {

ResourceBundle::ResourceBundle(QString name)
    : m_name(std::move(name))
{
}

std::optional<QString> ResourceBundle::path(const QString& fileName) const
{
    if (fileName.split(u'/').contains(QStringLiteral(".."))) {
        return std::nullopt;
    }
    const QString candidate = QStringLiteral(":/parvelo/%1/%2").arg(m_name, fileName);
    if (!QFileInfo(candidate).isFile()) {
        return std::nullopt;
    }
    return candidate;
}

std::optional<QByteArray> ResourceBundle::data(const QString& fileName) const
{
    const auto found = path(fileName);
    if (!found) {
        return std::nullopt;
    }
    QFile file(*found);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    return file.readAll();
}

} // namespace parvelo
