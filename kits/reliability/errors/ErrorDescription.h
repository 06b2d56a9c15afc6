#pragma once

#include "platform/core/Error.h"

#include <QString>
#include <QVariantMap>

namespace parvelo::reliability {

/// The error's user information, with its own description, reason and underlying error under their keys.
[[nodiscard]] QVariantMap fullUserInfo(const Error& error);

/// One line with all that the error knows: `Error Domain=D Code=7 "text" UserInfo={key=value}`.
[[nodiscard]] QString errorDescription(const Error& error);

} // namespace parvelo::reliability
