/*
 * Reduces URLs to texts that can be compared directly.
 */
#include "platform/net/Origin.h"

namespace parvelo::net {

namespace {

constexpr int httpPort = 80;
constexpr int httpsPort = 443;

} // namespace

QString originOf(const QUrl& url)
{
    // An explicit port wins; otherwise https gives 443 and any other scheme 80.
    const int port = url.port(url.scheme() == "https" ? httpsPort : httpPort);
    return url.scheme() + "://" + canonicalHost(url) + ':' + QString::number(port);
}

QString canonicalHost(const QUrl& url)
{
    const QString host = url.host(QUrl::FullyEncoded);
    return host.endsWith('.') ? host.chopped(1) : host;
}

} // namespace parvelo::net
