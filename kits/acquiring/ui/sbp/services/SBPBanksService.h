#pragma once

#include "kits/acquiring/api/sbp/GetSBPBanksPayload.h"
#include "kits/acquiring/api/sbp/SBPBank.h"
#include "platform/core/Result.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace parvelo::acquiring {

struct PreparedBanks {
    std::vector<SBPBank> banks;
    std::optional<std::size_t> selectedIndex{};
};

class SBPBanksService {
public:
    virtual ~SBPBanksService() = default;

    /// It may complete on any thread.
    virtual void loadBanks(Completion<GetSBPBanksPayload> completion) = 0;
    /// The downloaded banks whose applications are installed, with the maker's own first and preselected.
    [[nodiscard]] virtual PreparedBanks prepareBanks(const std::vector<SBPBank>& banks) const = 0;
};

} // namespace parvelo::acquiring
