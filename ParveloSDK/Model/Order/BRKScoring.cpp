#include "ParveloSDK/Model/Order/BRKScoring.h"

namespace parvelo {

BRKScoring BRKScoring::fromJson(JsonReader& reader)
{
    return {.status = reader.required<Status>("status")};
}

WireNames<BRKScoring::Status> wireNames(BRKScoring::Status)
{
    using enum BRKScoring::Status;
    return {{pending, "pending"}, {rejected, "rejected"}, {approved, "approved"}, {timeout, "timeout"}};
}

} // namespace parvelo
