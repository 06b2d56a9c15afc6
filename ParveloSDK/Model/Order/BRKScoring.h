#pragma once

#include "platform/core/WireName.h"
#include "platform/core/json/JsonReader.h"

namespace parvelo {

struct BRKScoring {
    enum class Status { pending, rejected, approved, timeout };

    Status status = Status::pending;

    [[nodiscard]] static BRKScoring fromJson(JsonReader& reader);
};

[[nodiscard]] WireNames<BRKScoring::Status> wireNames(BRKScoring::Status);

} // namespace parvelo
