/*
 * Turns each entry into one upload object, keeping the order, so no entries give an empty batch.
 * The provider is only held for callers; `serialize` works with the parameters it is handed.
 */
#include "kits/reliability/logging/upload/LogSerializer.h"

#include "platform/core/time/Clock.h"

#include <utility>

namespace parvelo::reliability {

LogSerializer::LogSerializer(std::shared_ptr<IVeskParametersProvider> parametersProvider)
    : m_parametersProvider(std::move(parametersProvider))
{
}

LogBatch LogSerializer::serialize(const std::vector<LogEntry>& entries, const VeskClientParameters& parameters) const
{
    LogBatch batch;
    for (const LogEntry& entry : entries) {
        batch.push_back(uploadObject(entry, parameters, Clock::current()->now(), TimePrecision::milliseconds));
    }
    return batch;
}

} // namespace parvelo::reliability
