#pragma once

#include "kits/acquiring/api/configuration/LoggerDelegate.h"

#include <QString>

namespace parvelo::acquiring {

/// Writes to Qt's message log.
class AcquiringLoggerDefault final : public LoggerDelegate {
public:
    void log(const QString& message) override;
};

} // namespace parvelo::acquiring
