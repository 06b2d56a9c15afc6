#pragma once

#include <QString>
#include <QUrl>

#include <optional>
#include <vector>

namespace parvelo {

/// The one parser for addresses from outside. Accepts an RFC 3986 reference, absolute or relative;
/// refuses empty text, spaces, control and non-ASCII characters and broken percent escapes.
[[nodiscard]] std::optional<QUrl> parseUrl(const QString& text);

/// `parseUrl` of a reference, resolved against `base`.
[[nodiscard]] std::optional<QUrl> parseUrl(const QString& text, const QUrl& base);

/// The address as it goes on the wire, percent escapes intact.
[[nodiscard]] QString absoluteString(const QUrl& url);

/// True for "localhost", names under it, 127.0.0.0/8 and ::1.
[[nodiscard]] bool isLoopbackHost(const QString& host);

/// True for what may be loaded: https with a host, and without a user or password, which would otherwise go with
/// every request and into every log that names the address. Loopback gets no exception: a server from outside may
/// name a port of this computer, and a local server is trusted by its certificate like any other.
[[nodiscard]] bool isSecureWebUrl(const QUrl& url);

/// Appends unescaped text to the path with exactly one "/" in between. Slashes in `component` are
/// kept, so an id from outside must be checked by the caller.
[[nodiscard]] QUrl appendingPathComponent(const QUrl& url, const QString& component);

/// True for text that goes into a path as one segment just as it is: not empty, not "." or "..", and with nothing
/// that would need escaping, such as a space or a slash.
[[nodiscard]] bool isPlainPathSegment(const QString& text);

/// One member of a query or a form, unescaped. Without a value it is written without "=".
struct QueryItem {
    QString name;
    std::optional<QString> value{};

    bool operator==(const QueryItem&) const = default;
};

using QueryItems = std::vector<QueryItem>;

/// Escapes the UTF-8 bytes of everything but ASCII letters, digits, "-._~" and `alsoAllowed`.
[[nodiscard]] QString percentEncoded(const QString& text, const QByteArray& alsoAllowed = {});
/// Nothing for a broken escape or bytes that are not UTF-8. A "+" stays a "+".
[[nodiscard]] std::optional<QString> percentDecoded(const QString& text);

/// "a=1&b=x%20y", in the given order. Escapes "&", "=", "+", ";" and "#"; keeps ":/?@,".
[[nodiscard]] QString encodeQuery(const QueryItems& items);
/// An application/x-www-form-urlencoded body, in the given order; a space is "%20".
[[nodiscard]] QByteArray encodeForm(const QueryItems& items);
/// Reads such a body; a "+" is a space.
[[nodiscard]] QueryItems decodeForm(const QByteArray& body);

/// The query's members in order, repeats included. A "+" stays a "+".
[[nodiscard]] QueryItems queryItems(const QUrl& url);
/// The value of the first member of that name.
[[nodiscard]] std::optional<QString> queryValue(const QUrl& url, const QString& name);
/// Replaces the query; no items remove it.
[[nodiscard]] QUrl withQueryItems(const QUrl& url, const QueryItems& items);
/// Adds to the query, leaving what is there as it is written.
[[nodiscard]] QUrl appendingQueryItems(const QUrl& url, const QueryItems& items);

} // namespace parvelo
