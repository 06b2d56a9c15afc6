#include "platform/core/Url.h"

#include "platform/core/encoding/Utf8.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace parvelo {

namespace {

constexpr char allowedInQuery[] = ":/?@,";
constexpr char allowedInPath[] = "/:@!$&'()*+,;=";

bool hasBrokenEscape(const QString& text)
{
    static const QRegularExpression brokenEscape(QStringLiteral("%(?![0-9A-Fa-f]{2})"));
    return text.contains(brokenEscape);
}

bool hasForbiddenCharacter(const QString& text)
{
    constexpr QStringView punctuation = u"-._~:/?#[]@!$&'()*+,;=%";
    return std::ranges::any_of(text, [&](QChar character) {
        const bool isAlphanumeric = character <= u'z' && character.isLetterOrNumber();
        return !isAlphanumeric && !punctuation.contains(character);
    });
}

QString encodeItems(const QueryItems& items, const QByteArray& alsoAllowed)
{
    QStringList members;
    for (const QueryItem& item : items) {
        const QString name = percentEncoded(item.name, alsoAllowed);
        members.append(item.value ? name + u'=' + percentEncoded(*item.value, alsoAllowed) : name);
    }
    return members.join(u'&');
}

QueryItems decodeItems(const QByteArray& encoded)
{
    QueryItems items;
    for (const QByteArray& member : encoded.split('&')) {
        const qsizetype equals = member.indexOf('=');
        if (equals >= 0) {
            items.push_back({QUrl::fromPercentEncoding(member.first(equals)),
                             QUrl::fromPercentEncoding(member.sliced(equals + 1))});
        } else if (!member.isEmpty()) {
            items.push_back({QUrl::fromPercentEncoding(member)});
        }
    }
    return items;
}

} // namespace

std::optional<QUrl> parseUrl(const QString& text)
{
    if (text.isEmpty() || hasForbiddenCharacter(text) || hasBrokenEscape(text)) {
        return std::nullopt;
    }
    const QUrl url(text, QUrl::StrictMode);
    return url.isValid() ? std::optional(url) : std::nullopt;
}

std::optional<QUrl> parseUrl(const QString& text, const QUrl& base)
{
    const auto reference = parseUrl(text);
    return reference ? std::optional(base.resolved(*reference)) : std::nullopt;
}

QString absoluteString(const QUrl& url)
{
    return url.toString(QUrl::FullyEncoded);
}

bool isLoopbackHost(const QString& host)
{
    static const QRegularExpression loopback(QStringLiteral(
        R"(\A(?:(?:[a-z0-9_-]+\.)*localhost|127(?:\.(?:25[0-5]|2[0-4][0-9]|1[0-9]{2}|[1-9]?[0-9])){3}|::1)\z)"));
    return host.toLower().contains(loopback);
}

bool isSecureWebUrl(const QUrl& url)
{
    return url.isValid() && url.scheme() == u"https" && !url.host().isEmpty() && url.userInfo().isEmpty();
}

QUrl appendingPathComponent(const QUrl& url, const QString& component)
{
    QString path = url.path(QUrl::FullyEncoded);
    if (!path.endsWith(u'/')) {
        path += u'/';
    }
    path += percentEncoded(component.startsWith(u'/') ? component.sliced(1) : component, allowedInPath);
    QUrl result = url;
    result.setPath(path, QUrl::StrictMode);
    return result;
}

bool isPlainPathSegment(const QString& text)
{
    constexpr char allowedInSegment[] = ":@!$&'()*+,;=";
    const bool needsEscaping = percentEncoded(text, allowedInSegment) != text;
    return !needsEscaping && !text.isEmpty() && text != u"." && text != u"..";
}

QString percentEncoded(const QString& text, const QByteArray& alsoAllowed)
{
    return QString::fromUtf8(QUrl::toPercentEncoding(text, alsoAllowed));
}

std::optional<QString> percentDecoded(const QString& text)
{
    if (hasBrokenEscape(text)) {
        return std::nullopt;
    }
    return decodeUtf8(QByteArray::fromPercentEncoding(text.toUtf8()));
}

QString encodeQuery(const QueryItems& items)
{
    return encodeItems(items, allowedInQuery);
}

QByteArray encodeForm(const QueryItems& items)
{
    return encodeItems(items, {}).toUtf8();
}

QueryItems decodeForm(const QByteArray& body)
{
    return decodeItems(QByteArray(body).replace('+', ' '));
}

QueryItems queryItems(const QUrl& url)
{
    return decodeItems(url.query(QUrl::FullyEncoded).toUtf8());
}

std::optional<QString> queryValue(const QUrl& url, const QString& name)
{
    const QueryItems items = queryItems(url);
    const auto found = std::ranges::find(items, name, &QueryItem::name);
    return found != items.end() ? found->value : std::nullopt;
}

QUrl withQueryItems(const QUrl& url, const QueryItems& items)
{
    return appendingQueryItems(url.adjusted(QUrl::RemoveQuery), items);
}

QUrl appendingQueryItems(const QUrl& url, const QueryItems& items)
{
    if (items.empty()) {
        return url;
    }
    const QString existing = url.query(QUrl::FullyEncoded);
    QUrl result = url;
    result.setQuery(existing.isEmpty() ? encodeQuery(items) : existing + u'&' + encodeQuery(items), QUrl::StrictMode);
    return result;
}

} // namespace parvelo
