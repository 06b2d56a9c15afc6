/*
 * Keeps a copy of the engine's cookies from its added and removed signals, and answers reads from
 * that copy. A read queues its reader and sets a marker cookie, whose announcement comes back
 * through add and answers the oldest reader. Readers are therefore answered in the order they
 * asked.
 */
#include "platform/web/engine/CookieMirror.h"

#include <QNetworkCookie>
#include <QWebEngineCookieStore>

namespace parvelo::web {
namespace {

/// No server can have this name, so no page can see or set the marker.
constexpr char markerHost[] = "cookie-marker.invalid";

net::HttpCookie httpCookie(const QNetworkCookie& cookie)
{
    // A leading dot extends a cookie to subdomains: ".example.com" becomes "example.com" with the
    // flag set, while a plain "example.com" leaves it unset.
    const bool includesSubdomains = cookie.domain().startsWith('.');
    return {
        .name = QString::fromUtf8(cookie.name()),
        .value = QString::fromUtf8(cookie.value()),
        .domain = cookie.domain().mid(includesSubdomains ? 1 : 0),
        .path = cookie.path(),
        .includesSubdomains = includesSubdomains,
        .isSecure = cookie.isSecure(),
        .expires = cookie.isSessionCookie() ? std::nullopt : std::optional(cookie.expirationDate()),
    };
}

} // namespace

CookieMirror::CookieMirror(QWebEngineCookieStore& engineStore)
    : m_engineStore(engineStore)
{
    connect(&engineStore, &QWebEngineCookieStore::cookieAdded, this, &CookieMirror::add);
    connect(&engineStore, &QWebEngineCookieStore::cookieRemoved, this, &CookieMirror::remove);
}

CookieMirror::~CookieMirror()
{
    while (!m_readers.empty())
        answerOldestRead();
}

void CookieMirror::read(Reader reader)
{
    m_readers.push_back(std::move(reader));
    const QNetworkCookie marker("read", QByteArray::number(++m_markerCount));
    m_engineStore.setCookie(marker, QUrl(QString("https://%1/").arg(markerHost)));
}

void CookieMirror::add(const QNetworkCookie& cookie)
{
    if (cookie.domain() != markerHost)
        m_cookies.setCookie(httpCookie(cookie));
    else if (!m_readers.empty())
        answerOldestRead();
}

void CookieMirror::remove(const QNetworkCookie& cookie)
{
    // The marker needs no check here, since add never puts it in the copy.
    m_cookies.deleteCookie(httpCookie(cookie));
}

void CookieMirror::answerOldestRead()
{
    // Taken off the queue before it runs, so that a read made from inside it finds only readers
    // that still wait.
    const Reader reader = std::move(m_readers.front());
    m_readers.pop_front();
    reader(m_cookies.cookies());
}

} // namespace parvelo::web
