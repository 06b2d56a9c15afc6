#include "kits/reliability/toggles/FeatureRegistry.h"

#include "kits/reliability/logging/KitLogger.h"
#include "platform/core/Guarded.h"

#include <map>
#include <utility>

namespace parvelo::reliability {

namespace {

using Contexts = std::map<QString, std::shared_ptr<IContext>>;

Guarded<Contexts>& contexts()
{
    static Guarded<Contexts> table;
    return table;
}

} // namespace

void FeatureRegistry::registerContext(const QString& id, std::shared_ptr<IContext> context)
{
    const auto replaced =
        contexts().with([&](Contexts& table) { return std::exchange(table[id], std::move(context)); });
    if (replaced) {
        kitLogger()->log({"context with this id already registered"}, Log::Level::warning, std::nullopt,
                         LogMetadata{{"id", id}}, LogSite::named("registerFeature(id:repo:cache:cacheType:strategy:)"));
    }
}

std::shared_ptr<IContext> FeatureRegistry::context(const QString& id)
{
    return contexts().with([&](const Contexts& table) {
        const auto found = table.find(id);
        return found == table.end() ? nullptr : found->second;
    });
}

} // namespace parvelo::reliability
