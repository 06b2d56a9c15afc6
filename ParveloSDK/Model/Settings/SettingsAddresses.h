#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

namespace parvelo {

struct ParveloSettings;

/// The members of the settings whose address leads to `url`, such as "backend.baseUrl": those of its scheme, host and
/// port whose path is the longest start of its path, or, if none is, all of its scheme, host and port. Empty for a
/// server that the settings do not name, as an ACS or a bank's page.
[[nodiscard]] QStringList membersNaming(const ParveloSettings& settings, const QUrl& url);

/// "host:port" of an address, the port written out also where it is the scheme's own.
[[nodiscard]] QString hostAndPort(const QUrl& url);

} // namespace parvelo
