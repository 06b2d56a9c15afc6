#include "ParveloSDK/Model/Order/BRKUserInfo.h"

namespace parvelo {

namespace {

constexpr char firstNameKey[] = "first_name";
constexpr char personalInfoUpdateKey[] = "personal_info_update";

} // namespace

BRKUserInfo BRKUserInfo::fromJson(JsonReader& reader)
{
    return {
        .firstName = reader.optional<QString>(firstNameKey),
        .personalInfoUpdate = reader.required<bool>(personalInfoUpdateKey),
    };
}

Json BRKUserInfo::toJson() const
{
    return Json::Object{{personalInfoUpdateKey, personalInfoUpdate}}.setIfPresent(firstNameKey, firstName);
}

} // namespace parvelo
