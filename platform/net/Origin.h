#pragma once

#include <QString>
#include <QUrl>

namespace parvelo::net {

/// Scheme, host and port, with the scheme's default port spelt out, so that equal origins give equal texts.
[[nodiscard]] QString originOf(const QUrl& url);

/// The host as certificates, pins and cookies name it: in ASCII and lower case, without a final dot.
[[nodiscard]] QString canonicalHost(const QUrl& url);

} // namespace parvelo::net
