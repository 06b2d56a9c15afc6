/*
 * Holds cookies in one list behind a mutex and hands out copies, so callers never see the list
 * itself. Expired cookies are filtered from the copies on reading and dropped from the list on the
 * next write. Choosing the cookies for a URL builds on the general reading method.
 */
#include "platform/net/cookies/CookieStore.h"

#include "platform/core/time/Clock.h"

#include <algorithm>
#include <functional>

namespace parvelo::net {

namespace {

// The value, the expiry and the flags play no part, so a cookie that differs only in those
// replaces or deletes the stored one.
bool areNamesakes(const HttpCookie& left, const HttpCookie& right)
{
    return left.name == right.name && left.domain == right.domain && left.path == right.path;
}

void dropExpired(std::vector<HttpCookie>& cookies)
{
    const QDateTime now = Clock::current()->now();
    std::erase_if(cookies, [&](const HttpCookie& cookie) { return cookie.isExpired(now); });
}

} // namespace

std::shared_ptr<CookieStore> CookieStore::shared()
{
    // Never destroyed: background work may still make a session while the process exits.
    static const auto& store = *new std::shared_ptr(std::make_shared<CookieStore>());
    return store;
}

std::vector<HttpCookie> CookieStore::cookies() const
{
    const std::scoped_lock lock(m_mutex);
    std::vector<HttpCookie> current = m_cookies;
    dropExpired(current);
    return current;
}

std::vector<HttpCookie> CookieStore::cookiesFor(const QUrl& url) const
{
    // The lock is taken and released inside cookies(). Taking it here as well would deadlock, as
    // the mutex is not recursive.
    std::vector<HttpCookie> applicable = cookies();
    std::erase_if(applicable, [&](const HttpCookie& cookie) { return !cookie.appliesTo(url); });
    // The sort is stable, so cookies with paths of equal length stay oldest first.
    std::ranges::stable_sort(applicable, std::greater(), [](const HttpCookie& cookie) { return cookie.path.size(); });
    return applicable;
}

void CookieStore::setCookie(const HttpCookie& cookie)
{
    const std::scoped_lock lock(m_mutex);
    // A namesake is overwritten in place and so keeps its rank by age.
    const auto namesake = std::ranges::find_if(m_cookies, std::bind_front(areNamesakes, cookie));
    if (namesake == m_cookies.end())
        m_cookies.push_back(cookie);
    else
        *namesake = cookie;
    // This is also how a server deletes a cookie: a namesake that has already expired first
    // replaces the stored one and is then dropped here.
    dropExpired(m_cookies);
}

void CookieStore::deleteCookie(const HttpCookie& cookie)
{
    const std::scoped_lock lock(m_mutex);
    std::erase_if(m_cookies, std::bind_front(areNamesakes, cookie));
}

void CookieStore::deleteAll()
{
    const std::scoped_lock lock(m_mutex);
    m_cookies.clear();
}

} // namespace parvelo::net
