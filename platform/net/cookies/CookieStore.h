#pragma once

#include "platform/net/cookies/HttpCookie.h"

#include <QUrl>
#include <memory>
#include <mutex>
#include <vector>

namespace parvelo::net {

/// A cookie jar, usable from any thread. Cookies carry sign-in sessions, so they are kept in memory only.
class CookieStore {
public:
    /// The process-wide store.
    [[nodiscard]] static std::shared_ptr<CookieStore> shared();

    /// Every cookie that has not expired, oldest first.
    [[nodiscard]] std::vector<HttpCookie> cookies() const;

    /// The cookies to send to the URL, longer paths first.
    [[nodiscard]] std::vector<HttpCookie> cookiesFor(const QUrl& url) const;

    /// A cookie is identified by its name, domain and path; setting one replaces its namesake.
    void setCookie(const HttpCookie& cookie);
    void deleteCookie(const HttpCookie& cookie);
    /// Forgets every cookie, as a customer who leaves must leave none for the next one.
    void deleteAll();

private:
    mutable std::mutex m_mutex;
    std::vector<HttpCookie> m_cookies;
};

} // namespace parvelo::net
