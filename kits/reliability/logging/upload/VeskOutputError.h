#pragma once

#include "kits/reliability/errors/BaseError.h"

namespace parvelo::reliability {

enum class VeskOutputErrorCode { sendLogsFailed };

[[nodiscard]] WireNames<VeskOutputErrorCode> wireNames(VeskOutputErrorCode);

/// A batch of the polling job was not accepted.
class VeskOutputError final : public BaseError<VeskOutputErrorCode> {
public:
    using BaseError::BaseError;
};

} // namespace parvelo::reliability
