#include "platform/core/Error.h"

namespace parvelo {

Error::Error(QString domain, int code, QString localizedDescription)
    : Error(
        ErrorInfo{.domain = std::move(domain), .code = code, .localizedDescription = std::move(localizedDescription)})
{
}

Error::Error(ErrorInfo info)
    : m_info(std::make_shared<const ErrorInfo>(std::move(info)))
{
}

const QString& Error::domain() const
{
    return m_info->domain;
}

int Error::code() const
{
    return m_info->code;
}

QString Error::localizedDescription() const
{
    if (!m_info->localizedDescription.isEmpty()) {
        return m_info->localizedDescription;
    }
    return QStringLiteral("Не удалось завершить операцию. (%1, ошибка %2)").arg(domain(), QString::number(code()));
}

const std::optional<QString>& Error::reason() const
{
    return m_info->reason;
}

const QVariantMap& Error::userInfo() const
{
    return m_info->userInfo;
}

const std::optional<Error>& Error::underlying() const
{
    return m_info->underlying;
}

const ErrorInfo& Error::info() const
{
    return *m_info;
}

bool Error::operator==(const Error& other) const
{
    return code() == other.code() && domain() == other.domain();
}

} // namespace parvelo
