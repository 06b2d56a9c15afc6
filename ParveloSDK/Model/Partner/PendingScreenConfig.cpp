#include "ParveloSDK/Model/Partner/PendingScreenConfig.h"

namespace parvelo {

WireNames<PendingScreenConfig::PartnersFlow> wireNames(PendingScreenConfig::PartnersFlow)
{
    using enum PendingScreenConfig::PartnersFlow;
    return {{pay, "pay"}, {attach, "attach"}};
}

PendingScreenConfig PendingScreenConfig::fromJson(JsonReader& reader)
{
    return {
        .partnersFlow = reader.required<PartnersFlow>("partnersFlow"),
        .iconName = reader.required<QString>("iconName"),
        .title = reader.required<QString>("title"),
        .text = reader.required<QString>("text"),
    };
}

Json::Object PendingScreenConfig::toJson() const
{
    return {
        {"partnersFlow", partnersFlow},
        {"iconName", iconName},
        {"title", title},
        {"text", text},
    };
}

} // namespace parvelo
