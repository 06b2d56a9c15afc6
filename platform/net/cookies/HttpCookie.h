#pragma once

#include <QDateTime>
#include <QString>
#include <QUrl>
#include <optional>
#include <vector>

namespace parvelo::net {

/// A cookie as RFC 6265 describes it.
struct HttpCookie {
    QString name;
    QString value;

    /// In lower case, without a leading dot.
    QString domain;
    QString path = "/";
    bool includesSubdomains = false;
    bool isSecure = false;

    /// None for a cookie that lasts as long as its store.
    std::optional<QDateTime> expires;

    /// Reads a "Set-Cookie" value received from the URL. None if it is malformed or names another site's domain.
    [[nodiscard]] static std::optional<HttpCookie> parse(const QString& setCookie, const QUrl& url,
                                                         const QDateTime& now);

    [[nodiscard]] bool appliesTo(const QUrl& url) const;
    [[nodiscard]] bool isExpired(const QDateTime& now) const;

    bool operator==(const HttpCookie&) const = default;
};

/// The value of a "Cookie" field: "a=1; b=2", and empty for no cookies.
[[nodiscard]] QString cookieHeaderValue(const std::vector<HttpCookie>& cookies);

} // namespace parvelo::net
