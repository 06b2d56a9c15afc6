/*
 * Puts locally stored overrides in front of another strategy. An override lives in the user
 * defaults as JSON, with its value, id and analytics parameters. Writing and reading both check
 * the value against the toggle's type, so one stored when the toggle had another type fails to
 * read if it no longer fits.
 */
#include "kits/reliability/toggles/strategies/OverridingStrategy.h"

#include "kits/reliability/errors/ErrorDescription.h"
#include "kits/reliability/logging/KitLogger.h"

#include <utility>

namespace parvelo::reliability {

namespace {

/// The stored form of an override.
struct FeatureOverride {
    Json value;
    QString id;
    Json analyticsParameters;

    static FeatureOverride fromJson(JsonReader& reader)
    {
        return {
            .value = reader.required<Json>("value"),
            .id = reader.required<QString>("id"),
            .analyticsParameters = reader.required<Json>("analyticsParameters"),
        };
    }

    Json::Object toJson() const { return {{"value", value}, {"id", id}, {"analyticsParameters", analyticsParameters}}; }
};

Result<Feature<Json>, JsonError> decodeOverride(const QByteArray& data, const FeatureQuery& query)
{
    const auto stored = decodeJson<FeatureOverride>(data);
    if (!stored)
        return std::unexpected(stored.error());
    if (const auto mismatch = query.mismatch(stored->value))
        return std::unexpected(*mismatch);

    const AnalyticsParameters parameters = analyticsParametersOf(stored->analyticsParameters);
    // Converts the parameters to their typed form and back to see whether anything was lost. If
    // one of three does not survive, the override comes back with none, not with two; its value
    // still counts.
    const bool isWhole = Json(parameters) == stored->analyticsParameters;
    return Feature<Json>{stored->value, stored->id, isWhole ? parameters : AnalyticsParameters()};
}

} // namespace

OverridingStrategy::OverridingStrategy(QString keyPrefix, std::shared_ptr<const IResolutionStrategy> strategy,
                                       std::shared_ptr<ILogger> logger, std::shared_ptr<store::UserDefaults> defaults,
                                       QString id)
    : m_keyPrefix(std::move(keyPrefix))
    , m_strategy(std::move(strategy))
    , m_logger(std::move(logger))
    , m_defaults(std::move(defaults))
    , m_id(std::move(id))
{
}

Result<Feature<Json>> OverridingStrategy::resolve(const FeatureQuery& query, const IFeatureCache& cache) const
{
    const auto forced = getFeatureOverride(query);
    // An unreadable override ends the lookup: the wrapped strategy is not asked, and the context
    // falls back to the toggle's default even if the cache holds a value.
    if (!forced)
        return std::unexpected(forced.error());
    if (*forced)
        return **forced;
    return m_strategy->resolve(query, cache);
}

Result<std::optional<Feature<Json>>> OverridingStrategy::getFeatureOverride(const FeatureQuery& query) const
{
    // With the prefix ff_ and the id chat, the key is ff_chat. Writing must build it the same way,
    // and a changed prefix leaves earlier overrides unfound.
    const auto data = m_defaults->data(m_keyPrefix + query.id);
    if (!data)
        return std::nullopt;

    const auto feature = decodeOverride(*data, query);
    if (feature)
        return *feature;

    logFailure("cant decode FeatureOverride", feature.error(), LogSite::named("getFeatureOverride(_:)"));
    return std::unexpected(feature.error());
}

void OverridingStrategy::overrideFeature(const FeatureQuery& query, const Feature<Json>& feature) const
{
    if (const auto mismatch = query.mismatch(feature.value)) {
        logFailure("failed to override feature " + query.id, *mismatch, LogSite::named("overrideFeature(_:feature:)"));
        return;
    }
    // Stores the toggle's own id, not the one in the given feature, so the override reads back
    // under the id that was asked for.
    const Json stored = FeatureOverride{feature.value, query.id, feature.analyticsParameters};
    m_defaults->set(m_keyPrefix + query.id, stored.serialize());
}

void OverridingStrategy::logFailure(const QString& summary, const Error& error, LogSite site) const
{
    m_logger->log({summary + " because: " + error.localizedDescription()}, Log::Level::debug, reliabilityKitTag,
                  LogMetadata{{"error", errorDescription(error)}}, std::move(site));
}

} // namespace parvelo::reliability
