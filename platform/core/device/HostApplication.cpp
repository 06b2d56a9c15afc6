#include "platform/core/device/HostApplication.h"

#include "platform/core/Url.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <memory>

namespace parvelo {

namespace {

std::optional<QString> unlessEmpty(const QString& text)
{
    return text.isEmpty() ? std::nullopt : std::optional(text);
}

} // namespace

Replaceable<HostApplication>& HostApplication::current()
{
    // Never destroyed: background work may ask while the process exits.
    static auto& application = *new Replaceable<HostApplication>(std::make_shared<HostApplication>());
    return application;
}

QString HostApplication::identifier() const
{
    QStringList parts = QCoreApplication::organizationDomain().split(u'.', Qt::SkipEmptyParts);
    std::ranges::reverse(parts);
    parts += QCoreApplication::applicationName().split(u'.', Qt::SkipEmptyParts);
    // Escaping rather than replacing keeps the identifiers of different applications apart.
    const QString identifier = percentEncoded(parts.join(u'.'));
    return identifier.isEmpty() ? QStringLiteral("application") : identifier;
}

QString HostApplication::name() const
{
    return QCoreApplication::applicationName();
}

std::optional<QString> HostApplication::version() const
{
    return unlessEmpty(QCoreApplication::applicationVersion().section(u'+', 0, 0));
}

} // namespace parvelo
