#pragma once

#include "ParveloSDK/Services/Errors/ParveloBaseError.h"

namespace parvelo {

enum class ScoringPresenterErrorCode { unexpectedResponse = 1, authorizationProblems, networking };

[[nodiscard]] WireNames<ScoringPresenterErrorCode> wireNames(ScoringPresenterErrorCode);

/// A failure to send the personal data, after which the customer can try again.
class ScoringPresenterError final : public ParveloBaseError<ScoringPresenterErrorCode> {
public:
    using ParveloBaseError::ParveloBaseError;

    [[nodiscard]] QString prefix() const override { return "SPR"; }
};

} // namespace parvelo
