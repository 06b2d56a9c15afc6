#pragma once

#include "ParveloSDK/Services/Errors/ParveloBaseError.h"

namespace parvelo {

enum class BRKScoringFacadeErrorCode {
    /// An unusable answer, or a stage that the step does not allow.
    unexpectedResponse = 3,
    authorizationError,
    noAuthorization,
    networking,
};

enum class BRKScoringFacadeStageErrorCode { fill = 1, resume, complete };

[[nodiscard]] WireNames<BRKScoringFacadeErrorCode> wireNames(BRKScoringFacadeErrorCode);
[[nodiscard]] WireNames<BRKScoringFacadeStageErrorCode> wireNames(BRKScoringFacadeStageErrorCode);

/// Why scoring failed. Its underlying error is always a `BRKScoringFacadeStageError`.
class BRKScoringFacadeError final : public ParveloBaseError<BRKScoringFacadeErrorCode> {
public:
    using ParveloBaseError::ParveloBaseError;

    [[nodiscard]] QString prefix() const override { return "SFE"; }
};

/// At which step scoring failed, over the order service's error if a request did.
class BRKScoringFacadeStageError final : public ParveloBaseError<BRKScoringFacadeStageErrorCode> {
public:
    using ParveloBaseError::ParveloBaseError;

    [[nodiscard]] QString prefix() const override { return "SFSE"; }
};

} // namespace parvelo
