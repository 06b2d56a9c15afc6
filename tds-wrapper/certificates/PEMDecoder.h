#pragma once

#include "platform/core/Result.h"

#include <QByteArray>

namespace parvelo::tds_wrapper {

struct PEMDecoder {
    enum class Failure { givenDataIsNotInPEMFormat };

    /// The bytes of the text's first certificate block. Whether they are a certificate is not examined.
    [[nodiscard]] static Result<QByteArray, Failure> decode(const QByteArray& pem);
};

[[nodiscard]] ErrorInfo errorInfo(PEMDecoder::Failure failure);

} // namespace parvelo::tds_wrapper
