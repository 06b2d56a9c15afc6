#include "platform/core/device/HostApplication.h"

#include "platform/core/Url.h"

#include <QCoreApplication>
#include <QFileInfo>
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

bool HostApplication::isNamedAfterItsExecutable() const
{
    if (!QCoreApplication::instance() || !QCoreApplication::organizationDomain().isEmpty()) {
        return false;
    }
    // Without a name of its own, Qt names the application after the program that it was started as.
    const QString executable = QFileInfo(QCoreApplication::arguments().value(0)).baseName();
    // A replacement with an identifier of its own is not named so.
    return QCoreApplication::applicationName() == executable && identifier() == HostApplication::identifier();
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
