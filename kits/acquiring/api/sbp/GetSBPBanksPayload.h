#pragma once

#include "kits/acquiring/api/sbp/SBPBank.h"
#include "platform/core/json/JsonReader.h"

#include <vector>

namespace parvelo::acquiring {

struct GetSBPBanksPayload {
    /// Without the entries that cannot be read.
    std::vector<SBPBank> banks;

    [[nodiscard]] static GetSBPBanksPayload fromJson(JsonReader& reader);

    bool operator==(const GetSBPBanksPayload&) const = default;
};

} // namespace parvelo::acquiring
