#include "ParveloSDK/Model/Order/BRKRejectionInfo.h"

namespace parvelo {

namespace {

constexpr char codeKey[] = "code";

BRKRejectionInfo::Value valueOf(const Json& json)
{
    if (const auto number = json.asDecimal()) {
        return *number;
    }
    if (const auto text = json.asString()) {
        return *text;
    }
    return BRKRejectionInfo::Unknown{};
}

} // namespace

BRKRejectionInfo BRKRejectionInfo::fromJson(JsonReader& reader)
{
    BRKRejectionInfo info{.code = reader.required<QString>(codeKey)};
    for (const auto& [name, member] : reader.members()) {
        info.values.emplace(name, valueOf(member.json()));
    }
    info.values.erase(codeKey);
    return info;
}

} // namespace parvelo
