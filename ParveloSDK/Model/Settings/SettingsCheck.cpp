#include "ParveloSDK/Model/Settings/SettingsCheck.h"

#include "platform/core/Url.h"
#include "platform/crypto/Certificate.h"

#include <QFileInfo>

namespace parvelo {

void SettingsCheck::address(const QString& field, const QUrl& url)
{
    require(!url.isEmpty(), field, "The address is missing.");
    require(isSecureWebUrl(url) && url.scheme() == u"https", field, "The address must be an absolute https URL.");
}

void SettingsCheck::root(const QString& field, const QUrl& url)
{
    address(field, url);
    const bool hasPath = !url.path().isEmpty() && url.path() != u"/";
    require(!hasPath && !url.hasQuery() && !url.hasFragment(), field,
            "The address must be a host, with a port if need be, and nothing after it.");
}

void SettingsCheck::addressWithPath(const QString& field, const QUrl& url, const QString& path, Use use)
{
    address(field, url);
    const QString given = url.path();
    require(given.endsWith(path) || (use == Use::asBase && given.endsWith(path + u'/')), field,
            QStringLiteral("The address must end in the path \"%1\".").arg(path));
}

void SettingsCheck::text(const QString& field, const QString& text)
{
    require(!text.isEmpty(), field, "The value is missing.");
}

void SettingsCheck::certificate(const QString& field, const QString& pem)
{
    text(field, pem);
    require(crypto::Certificate::allFromPemStrictly(pem.toUtf8()).has_value(), field,
            "The text is not a certificate in PEM.");
}

void SettingsCheck::existingFile(const QString& field, const QString& path)
{
    text(field, path);
    require(path.isEmpty() || QFileInfo(path).isFile(), field, QStringLiteral("There is no file %1.").arg(path));
}

void SettingsCheck::existingFolder(const QString& field, const QString& path)
{
    text(field, path);
    require(path.isEmpty() || QFileInfo(path).isDir(), field, QStringLiteral("There is no folder %1.").arg(path));
}

void SettingsCheck::span(const QString& field, Seconds span)
{
    // Also refuses NaN.
    require(span > Seconds::zero() && span < Seconds::max(), field, "The time must be a positive number of seconds.");
}

Result<void, ParveloSettingsError> SettingsCheck::result() const
{
    if (m_firstError) {
        return std::unexpected(*m_firstError);
    }
    return {};
}

void SettingsCheck::require(bool condition, const QString& field, const QString& problem)
{
    if (!condition && !m_firstError) {
        m_firstError = ParveloSettingsError{field, problem};
    }
}

} // namespace parvelo
