#pragma once

#include <QString>

namespace parvelo::acquiring {

/// The kit's logging hook.
class LoggerDelegate {
public:
    virtual ~LoggerDelegate() = default;

    virtual void log(const QString& message) = 0;
};

} // namespace parvelo::acquiring
