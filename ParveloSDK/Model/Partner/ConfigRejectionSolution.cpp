#include "ParveloSDK/Model/Partner/ConfigRejectionSolution.h"

#include "platform/core/Url.h"

namespace parvelo {

namespace {

using Button = ConfigRejectionSolution::Button;

/// Reads "name(address)"; nothing if the text has another form.
template <class Opening>
std::optional<Button::Action> openingAction(const QString& action, const QString& name)
{
    const QString prefix = name + u'(';
    if (!action.startsWith(prefix) || !action.endsWith(u')')) {
        return std::nullopt;
    }
    if (const auto url = parseUrl(action.sliced(prefix.size()).chopped(1))) {
        return Opening{*url};
    }
    return Button::BrokenAction{action};
}

} // namespace

Button::Action Button::parsedAction() const
{
    if (action == "closeSDK") {
        return CloseSDK{};
    }
    if (const auto opening = openingAction<OpenUrl>(action, "openWEB")) {
        return *opening;
    }
    return openingAction<OpenDeeplink>(action, "openDeeplink").value_or(UnknownAction{action});
}

Button Button::fromJson(JsonReader& reader)
{
    return {
        .text = reader.required<QString>("text"),
        .action = reader.required<QString>("action"),
    };
}

Json::Object Button::toJson() const
{
    return {{"text", text}, {"action", action}};
}

ConfigRejectionSolution ConfigRejectionSolution::fromJson(JsonReader& reader)
{
    return {
        .code = reader.required<QString>("code"),
        .title = reader.optional<QString>("title"),
        .textNew = reader.optional<QString>("textNew"),
        .addInfo = reader.optional<QString>("addInfo"),
        .primaryButton = reader.optional<Button>("primaryButton"),
        .secondaryButton = reader.optional<Button>("secondaryButton"),
    };
}

Json::Object ConfigRejectionSolution::toJson() const
{
    Json::Object json{{"code", code}};
    json.setIfPresent("title", title);
    json.setIfPresent("textNew", textNew);
    json.setIfPresent("addInfo", addInfo);
    json.setIfPresent("primaryButton", primaryButton);
    json.setIfPresent("secondaryButton", secondaryButton);
    return json;
}

} // namespace parvelo
