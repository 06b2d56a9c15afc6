#pragma once

#include "platform/core/Result.h"
#include "tds-wrapper/download/HTTPResponse.h"

namespace parvelo::tds_wrapper {

struct StatusCodeValidator {
    /// Both ends belong to it.
    struct Range {
        int first;
        int last;
    };

    struct Failure {
        int statusCode = 0;
        Range validRange;

        [[nodiscard]] ErrorInfo errorInfo() const;
    };

    static constexpr Range validRange{200, 299};

    /// The body, if the status is in the range. Nothing else is examined.
    [[nodiscard]] static Result<QByteArray> validate(const HTTPResponse& response);
};

} // namespace parvelo::tds_wrapper
