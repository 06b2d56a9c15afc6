#include "ParveloSDK/Services/SSO/SSOCallbackParser.h"

#include <algorithm>

namespace parvelo {

namespace {

std::optional<QString> firstValue(const QueryItems& items, const QString& name)
{
    const auto item = std::ranges::find(items, name, &QueryItem::name);
    return item == items.end() ? std::nullopt : item->value;
}

} // namespace

std::optional<SSOCallbackParser::Grant> SSOCallbackParser::parse(const QueryItems& items)
{
    const auto code = firstValue(items, "code");
    const auto sessionState = firstValue(items, "session_state");
    if (!code || !sessionState) {
        return std::nullopt;
    }
    return Grant{*code, *sessionState};
}

std::optional<SSOCallbackParser::Refusal> SSOCallbackParser::parseError(const QueryItems& items)
{
    const auto error = firstValue(items, "error");
    if (!error) {
        return std::nullopt;
    }
    return Refusal{*error, firstValue(items, "error_description")};
}

} // namespace parvelo
