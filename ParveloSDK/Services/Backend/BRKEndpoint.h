#pragma once

#include "platform/core/WireName.h"

#include <QUrl>

namespace parvelo {

enum class BRKEndpoint { registerLink, create, resume, fill, complete, userInfo };

/// The cases' own names, which are never sent: two of the paths are spelt differently.
[[nodiscard]] WireNames<BRKEndpoint> wireNames(BRKEndpoint);

[[nodiscard]] QUrl endpointUrl(const QUrl& baseUrl, BRKEndpoint endpoint);

} // namespace parvelo
