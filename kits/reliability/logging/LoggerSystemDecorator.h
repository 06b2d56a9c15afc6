#pragma once

#include "kits/reliability/logging/ILogger.h"

#include <QString>

#include <memory>
#include <optional>

namespace parvelo::reliability {

/// Stamps the name of a subsystem into every call. It passes a call's items on as one list, so they
/// are joined without spaces.
class LoggerSystemDecorator final : public ILogger {
public:
    LoggerSystemDecorator(std::shared_ptr<ILogger> logger, QString system);

    using ILogger::log;
    void log(LogCall call) override;

    [[nodiscard]] LogMetadata metadata(const std::optional<LogMetadata>& adding) const;

private:
    std::shared_ptr<ILogger> m_logger;
    QString m_system;
};

} // namespace parvelo::reliability
