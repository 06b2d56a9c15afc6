/*
 * Lets callers compress bytes without knowing the implementation; a failure comes back in the
 * `Result`.
 */
#pragma once

#include "platform/core/Result.h"

#include <QByteArray>

namespace parvelo::reliability {

class IGzipCompressor {
public:
    virtual ~IGzipCompressor() = default;

    [[nodiscard]] virtual Result<QByteArray> compress(const QByteArray& bytes) const = 0;
};

} // namespace parvelo::reliability
