#pragma once

#include "kits/reliability/logging/upload/IGzipCompressor.h"

namespace parvelo::reliability {

/// Compresses at the default level. Empty input gives empty output.
class GzipAdapter final : public IGzipCompressor {
public:
    [[nodiscard]] Result<QByteArray> compress(const QByteArray& bytes) const override;
};

} // namespace parvelo::reliability
