/*
 * Keeps one process-wide table from toggle id to the context that resolves it, and one weakly held
 * listener. Each sits in its own Guarded, and readers receive shared pointers, so a context that
 * was replaced in the table lives on while a reader still holds it. Registration fills the table
 * before it tells the repository of the id.
 */
#include "kits/reliability/toggles/FeatureRegistry.h"

#include "kits/reliability/logging/KitLogger.h"
#include "kits/reliability/metrics/MetricsFacadeAdapter.h"
#include "platform/core/Guarded.h"

#include <QHash>

#include <utility>

namespace parvelo::reliability {

namespace {

using Contexts = QHash<QString, std::shared_ptr<const ReliabilityKitContext>>;

Guarded<Contexts>& contexts()
{
    // Never destroyed: background work may still read a toggle while the process ends.
    static auto* const table = new Guarded<Contexts>;
    return *table;
}

Guarded<std::weak_ptr<TogglesListener>>& listener()
{
    static auto* const slot = new Guarded<std::weak_ptr<TogglesListener>>;
    return *slot;
}

} // namespace

std::shared_ptr<const ReliabilityKitContext>
FeatureRegistry::registerFeature(const QString& id, const std::shared_ptr<IFeatureRepository>& repo,
                                 OverridingStrategy strategy)
{
    const auto context = std::make_shared<const ReliabilityKitContext>(repo, std::move(strategy), kitLogger(),
                                                                       std::make_shared<MetricsFacadeAdapter>());
    // For a new id table[id] first inserts a null pointer, so replaced is null the first time and
    // the earlier context after that.
    const auto replaced = contexts().with([&](Contexts& table) { return std::exchange(table[id], context); });

    // Logged outside the lock, because a log output may read a toggle.
    if (replaced) {
        kitLogger()->log({"context with this id already registered"}, Log::Level::warning, std::nullopt,
                         LogMetadata{{"id", id}}, LogSite::named("registerFeature(id:repo:cache:cacheType:strategy:)"));
    }
    repo->registerFeatureId(id);
    return context;
}

std::shared_ptr<const ReliabilityKitContext> FeatureRegistry::context(const QString& id)
{
    // An unknown id gives a null pointer and, unlike operator[], adds no entry.
    return contexts().get().value(id);
}

void FeatureRegistry::setTogglesListener(std::weak_ptr<TogglesListener> newListener)
{
    listener().set(std::move(newListener));
}

std::shared_ptr<TogglesListener> FeatureRegistry::togglesListener()
{
    // Gives null once the last owner has let the listener go; otherwise the result keeps it alive
    // for the caller.
    return listener().get().lock();
}

} // namespace parvelo::reliability
