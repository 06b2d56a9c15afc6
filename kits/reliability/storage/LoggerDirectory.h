#pragma once

#include "platform/core/Result.h"

#include <QString>

namespace parvelo::reliability {

/// The folder of the kit's files, created if need be. Fails when there is no place for application data.
[[nodiscard]] Result<QString> loggerDirectory();

/// A failure is only printed: whoever uses the folder meets it again.
void createDirectoryIfNeeded(const QString& path);

} // namespace parvelo::reliability
