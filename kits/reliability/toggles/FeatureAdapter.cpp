/*
 * Shows a Boolean toggle as text and sets it from text. Both getters ask the context anew on each
 * call, so the adapter holds no value of its own. `setValue` parses first and touches the context
 * only if that succeeds, so a bad text leaves the current override alone.
 */
#include "kits/reliability/toggles/FeatureAdapter.h"

#include "kits/reliability/toggles/FeatureAdapterError.h"

#include <utility>

namespace parvelo::reliability {

namespace {

struct JsonContainer {
    bool value = false;

    static JsonContainer fromJson(JsonReader& reader) { return {reader.required<bool>("value")}; }
    Json::Object toJson() const { return {{"value", value}}; }
};

Result<JsonContainer> parseValue(const QString& text)
{
    // The bare words are caught first because the decoder below expects an object such as
    // `{"value": true}`.
    if (text == "true" || text == "false")
        return JsonContainer{text == "true"};
    // A lone surrogate has no UTF-8 form, and `toUtf8` would replace it without reporting an
    // error.
    if (!text.isValidUtf16()) {
        const QVariantMap parameters{{"preparedValue", text}};
        return std::unexpected(
            FeatureAdapterError(FeatureAdapterErrorCode::invalidValue, std::nullopt, std::nullopt, parameters));
    }
    return decodeJson<JsonContainer>(text.toUtf8());
}

} // namespace

FeatureAdapter::FeatureAdapter(FeatureDescription<bool> description,
                               std::shared_ptr<const ReliabilityKitContext> context)
    : m_description(std::move(description))
    , m_context(std::move(context))
{
}

QString FeatureAdapter::value() const
{
    return Json(JsonContainer{m_context->feature(m_description).value}).serialize({.pretty = true});
}

QString FeatureAdapter::shortValue() const
{
    return m_context->feature(m_description).value ? "true" : "false";
}

Result<void> FeatureAdapter::setValue(const QString& text) const
{
    const auto container = parseValue(text);
    if (!container)
        return std::unexpected(container.error());

    // Starts from the current feature, so its id and analytics parameters carry over into the
    // override.
    Feature<bool> feature = m_context->feature(m_description);
    feature.value = container->value;
    m_context->overrideFeature(m_description, feature);
    return {};
}

Guarded<std::map<QString, FeatureAdapter>>& featureAdapters()
{
    static Guarded<std::map<QString, FeatureAdapter>> adapters;
    return adapters;
}

} // namespace parvelo::reliability
