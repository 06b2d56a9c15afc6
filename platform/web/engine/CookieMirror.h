#pragma once

#include "platform/net/cookies/CookieStore.h"

#include <QObject>
#include <deque>
#include <functional>
#include <vector>

class QNetworkCookie;
class QWebEngineCookieStore;

namespace parvelo::web {

/// A copy of a profile's cookies, which the engine only announces one by one.
///
/// An announcement may trail the redirect that set the cookie. So a read sets a marker cookie and answers when that
/// is announced: everything set before it has been by then.
class CookieMirror final : public QObject {
public:
    using Reader = std::function<void(std::vector<net::HttpCookie>)>;

    explicit CookieMirror(QWebEngineCookieStore& engineStore);
    /// Answers the reads that still wait.
    ~CookieMirror() override;

    void read(Reader reader);

private:
    void add(const QNetworkCookie& cookie);
    void remove(const QNetworkCookie& cookie);
    void answerOldestRead();

    QWebEngineCookieStore& m_engineStore;
    net::CookieStore m_cookies;
    std::deque<Reader> m_readers;
    int m_markerCount = 0;
};

} // namespace parvelo::web
