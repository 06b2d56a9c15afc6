#pragma once

#include "ParveloSDK/Model/Order/BRKRejectionInfo.h"

#include <optional>

namespace parvelo {

/// What a screen that learns of a rejection hands on to the rejection screen.
struct ScoringRejectedParams {
    std::optional<BRKRejectionInfo> rejectionInfo;

    bool operator==(const ScoringRejectedParams&) const = default;
};

} // namespace parvelo
