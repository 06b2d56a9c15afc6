#pragma once

#include <QString>
#include <QUrl>

namespace parvelo::net {

/// "localhost", a name below it, or a loopback address.
[[nodiscard]] bool isLoopbackHost(const QString& host);

/// Whether the URL may be fetched: https, or http on loopback.
[[nodiscard]] bool isLoadable(const QUrl& url);

/// Scheme, host and port, with the scheme's default port spelt out, so that equal origins give equal texts.
[[nodiscard]] QString originOf(const QUrl& url);

} // namespace parvelo::net
