#include "ParveloSDK/Model/Settings/SettingsCheck.h"

#include "kits/pinning/list/Configuration.h"
#include "platform/core/Url.h"
#include "platform/crypto/Certificate.h"
#include "platform/store/Files.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace parvelo {

namespace {

/// "." and ".." are resolved away by one server and not by another, so that the address would name another place.
bool hasDotSegment(const QUrl& url)
{
    const QStringList segments = url.path(QUrl::FullyDecoded).split(u'/');
    return segments.contains(u"."_s) || segments.contains(u".."_s);
}

} // namespace

void SettingsCheck::address(const QString& field, const QUrl& url)
{
    require(!url.isEmpty(), field, "The address is missing.");
    // A user and password would go to the server with every request and into every log that names the address.
    require(url.userInfo().isEmpty(), field, "The address must not carry a user or a password.");
    require(isSecureWebUrl(url), field, "The address must be an absolute https URL.");
    require(url.port() != 0, field, "The port must be a number from 1 to 65535.");
    require(!hasDotSegment(url), field, "The path must not have \".\" or \"..\" segments.");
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
    // The SDK puts its own query on it, or paths after it, so that one of the address's own would be lost.
    require(!url.hasQuery() && !url.hasFragment(), field,
            QStringLiteral("The address must end in the path \"%1\", with nothing after it.").arg(path));
}

void SettingsCheck::text(const QString& field, const QString& text)
{
    require(!text.isEmpty(), field, "The value is missing.");
}

void SettingsCheck::rootCertificate(const QString& field, const QString& pem)
{
    text(field, pem);
    const auto certificates = crypto::Certificate::allFromPemStrictly(pem.toUtf8());
    require(certificates.has_value(), field, "The text is not a certificate in PEM.");
    if (!certificates) {
        return;
    }
    // Only the one certificate would be taken for the root, and a chain would never end at the others.
    require(certificates->size() == 1, field,
            QStringLiteral("The text must hold one certificate, not %1.").arg(certificates->size()));
    require(certificates->front().isAuthority(), field,
            "The certificate is not an authority's (its basic constraints do not say CA), so it is no root.");
}

void SettingsCheck::pathSegment(const QString& field, const QString& text)
{
    require(isPlainPathSegment(text), field,
            QStringLiteral(
                "\"%1\" cannot go into an address as it is: it must be Latin letters, digits and -._~:@!$&'()*+,;= "
                "only, with no space or slash.")
                .arg(text));
}

void SettingsCheck::existingFile(const QString& field, const QString& path)
{
    text(field, path);
    const QFileInfo file(path);
    if (path.isEmpty() || file.isFile()) {
        return;
    }
    require(file.exists(), field, QStringLiteral("There is no file %1.").arg(path));
    require(!file.isDir(), field, QStringLiteral("%1 is a folder, not a file.").arg(path));
    require(false, field, QStringLiteral("%1 is not a regular file, but a device, a pipe or a socket.").arg(path));
}

void SettingsCheck::existingFolder(const QString& field, const QString& path)
{
    text(field, path);
    const QFileInfo folder(path);
    if (path.isEmpty() || folder.isDir()) {
        return;
    }
    require(folder.exists(), field, QStringLiteral("There is no folder %1.").arg(path));
    require(false, field, QStringLiteral("%1 is not a folder.").arg(path));
}

void SettingsCheck::span(const QString& field, Seconds span, Seconds shortest, Seconds longest)
{
    // Also refuses NaN.
    require(span >= shortest && span <= longest, field,
            QStringLiteral("The time must be from %1 to %2 seconds.").arg(shortest.count()).arg(longest.count()));
}

void SettingsCheck::kopecks(const QString& field, const Decimal& amount)
{
    constexpr int kopeckDigits = 2;
    require(amount.rounded(kopeckDigits, Rounding::towardZero) == amount, field,
            QStringLiteral("%1 is finer than a kopeck: an amount has at most two digits after the point.")
                .arg(amount.toString()));
}

void SettingsCheck::positive(const QString& field, const Decimal& amount)
{
    require(amount > Decimal(), field,
            QStringLiteral("%1 is no amount to pay: it must be more than zero.").arg(amount.toString()));
}

void SettingsCheck::pinsFile(const QString& field, const QString& path, const pinning::HostsAndPinsRules& rules)
{
    existingFile(field, path);
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        return;
    }
    const auto bytes = store::readFile(path, pinning::maxHostsAndPinsFileSize);
    if (!bytes) {
        require(false, field, QStringLiteral("The file cannot be read: %1.").arg(bytes.error().localizedDescription()));
        return;
    }
    if (bytes->isEmpty()) {
        require(false, field, QStringLiteral("The file %1 is empty.").arg(path));
        return;
    }
    // Read and checked as the pinning service reads it, which would otherwise drop it without a word and check against
    // the system's roots only, or refuse every connection to a host whose pins are not pins.
    const auto list = decodeJson<pinning::Configuration>(*bytes);
    if (!list) {
        require(
            false, field,
            QStringLiteral("The file %1 is not a list of hosts and pins: %2").arg(path, list.error().description()));
        return;
    }
    if (const auto problem = pinning::problemOf(list->payload, rules)) {
        require(false, field,
                QStringLiteral("The file %1 is not a list of hosts and pins that can be used: %2").arg(path, *problem));
    }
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
