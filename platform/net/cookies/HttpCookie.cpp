/*
 * Reads a Set-Cookie line into a cookie, decides which URLs it goes to and until when, and writes
 * the header that sends cookies back. Parsing settles domain, path and expiry once, filling gaps
 * from the answering URL and the given time. Matching later compares a request with those stored
 * values, using the same subdomain rule that parsing used to accept the domain.
 */
#include "platform/net/cookies/HttpCookie.h"

#include "platform/net/Origin.h"

#include <QMap>
#include <QStringList>
#include <algorithm>
#include <chrono>
#include <curl/curl.h>

namespace parvelo::net {

namespace {

constexpr std::chrono::seconds longestLife = std::chrono::days(400);

/// By name in lower case.
using Attributes = QMap<QString, QString>;

// Name and value part at the first equals sign: "a=b=c" gives "a" and "b=c".
QString nameOf(const QString& pair)
{
    return pair.section('=', 0, 0).trimmed();
}

QString valueOf(const QString& pair)
{
    return pair.section('=', 1).trimmed();
}

// A repeated attribute counts by its last value. One without an equals sign, such as "Secure", is
// kept with an empty value, so its presence has to be tested with contains.
Attributes attributesOf(const QStringList& pairs)
{
    Attributes attributes;
    for (const QString& pair : pairs)
        attributes.insert(nameOf(pair).toLower(), valueOf(pair));
    return attributes;
}

bool isAddress(const QString& host)
{
    // A colon marks IPv6, a final digit IPv4. Without this test, an IPv4 host would pass for a
    // subdomain of its own last three numbers.
    return host.contains(':') || (!host.isEmpty() && host.back().isDigit());
}

bool isSubdomain(const QString& host, const QString& domain)
{
    // The domain needs a dot inside, so "com" covers nothing below it. The dot put in front makes
    // the match start at a label: "myshop.com" is not below "shop.com".
    return domain.contains('.') && !isAddress(host) && host.endsWith('.' + domain);
}

bool isWithinPath(const QString& path, const QString& cookiePath)
{
    // "/shop" covers "/shop" and "/shop/cart", but not "/shopping", because of the slash that is
    // added.
    return path == cookiePath || path.startsWith(cookiePath.endsWith('/') ? cookiePath : cookiePath + '/');
}

QString domainOf(const Attributes& attributes)
{
    const QString domain = attributes.value("domain").toLower();
    return domain.startsWith('.') ? domain.mid(1) : domain;
}

QString pathOf(const Attributes& attributes, const QUrl& url)
{
    if (const QString path = attributes.value("path"); path.startsWith('/'))
        return path;
    // Cuts the last part off the URL's path: "/shop/cart" gives "/shop", while "/cart" leaves
    // nothing and so gives "/".
    const QString folder = url.path(QUrl::FullyEncoded).section('/', 0, -2);
    return folder.isEmpty() ? "/" : folder;
}

std::optional<QDateTime> expiryOf(const Attributes& attributes, const QDateTime& now)
{
    bool hasMaxAge = false;
    const qint64 maxAge = attributes.value("max-age").toLongLong(&hasMaxAge);
    // "Max-Age" wins over "Expires". A negative age becomes 0, which isExpired counts as expired
    // at that same moment, and 1000 days become 400. An age that is no number falls through to
    // "Expires".
    if (hasMaxAge)
        return now.addSecs(std::clamp<qint64>(maxAge, 0, longestLife.count()));

    const time_t expires = curl_getdate(attributes.value("expires").toLatin1().constData(), nullptr);
    // curl answers -1 for a date it cannot read; the cookie then has no expiry and lasts as long
    // as its store.
    if (expires == -1)
        return std::nullopt;
    return QDateTime::fromSecsSinceEpoch(expires, Qt::UTC);
}

} // namespace

std::optional<HttpCookie> HttpCookie::parse(const QString& setCookie, const QUrl& url, const QDateTime& now)
{
    QStringList pairs = setCookie.split(';');
    const QString pair = pairs.takeFirst();
    if (!pair.contains('=') || nameOf(pair).isEmpty() || setCookie.contains('\r') || setCookie.contains('\0'))
        return std::nullopt;

    const Attributes attributes = attributesOf(pairs);
    const QString host = canonicalHost(url);
    const QString domain = domainOf(attributes);
    // A server may name its own host or a domain above it. For any other the whole cookie is
    // refused, not just the attribute.
    if (!domain.isEmpty() && domain != host && !isSubdomain(host, domain))
        return std::nullopt;

    // Without a "Domain" the cookie is bound to the exact host; with one, even the host's own
    // name, it also goes to subdomains.
    return HttpCookie{
        .name = nameOf(pair),
        .value = valueOf(pair),
        .domain = domain.isEmpty() ? host : domain,
        .path = pathOf(attributes, url),
        .includesSubdomains = !domain.isEmpty(),
        .isSecure = attributes.contains("secure"),
        .expires = expiryOf(attributes, now),
    };
}

bool HttpCookie::appliesTo(const QUrl& url) const
{
    const QString host = canonicalHost(url);
    // A URL without a path asks for the root, so it has to match cookies whose path is "/".
    const QString requestPath = url.path().isEmpty() ? "/" : url.path(QUrl::FullyEncoded);
    const bool hostMatches = host == domain || (includesSubdomains && isSubdomain(host, domain));
    return hostMatches && isWithinPath(requestPath, path) && (!isSecure || url.scheme() == "https");
}

bool HttpCookie::isExpired(const QDateTime& now) const
{
    return expires && *expires <= now;
}

QString cookieHeaderValue(const std::vector<HttpCookie>& cookies)
{
    QStringList pairs;
    for (const HttpCookie& cookie : cookies)
        pairs.append(cookie.name + '=' + cookie.value);
    return pairs.join("; ");
}

} // namespace parvelo::net
