#pragma once

#include "platform/core/text/StringTable.h"

#include <QString>

namespace parvelo::acquiring {

/// The texts of the acquiring core. Each key has a built-in text, which a table that lacks the key leaves in place.
namespace KorvoCoreLocalizable {

/// The table's text for a key of the core, or the built-in one.
[[nodiscard]] QString text(const StringTable& table, const QString& key);

[[nodiscard]] QString failureError();
[[nodiscard]] QString invalidResponse();
[[nodiscard]] QString emptyResponse();
[[nodiscard]] QString failedToCreateRequest();
[[nodiscard]] QString serverError();
[[nodiscard]] QString transportError();
[[nodiscard]] QString responseErrorStatusFalse();

} // namespace KorvoCoreLocalizable

} // namespace parvelo::acquiring
