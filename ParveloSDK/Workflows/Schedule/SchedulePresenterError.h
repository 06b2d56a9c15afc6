#pragma once

#include "ParveloSDK/Services/Errors/ParveloBaseError.h"

namespace parvelo {

/// The values are part of the codes that customers quote to support.
enum class SchedulePresenterErrorCode {
    unexpectedResponse = 1,
    authorizationProblems,
    networking,
    canceled,
    rejected,
    userInfoFailed,
};

[[nodiscard]] WireNames<SchedulePresenterErrorCode> wireNames(SchedulePresenterErrorCode);

class SchedulePresenterError final : public ParveloBaseError<SchedulePresenterErrorCode> {
public:
    using ParveloBaseError::ParveloBaseError;

    [[nodiscard]] QString prefix() const override { return "SCHPE"; }
};

} // namespace parvelo
