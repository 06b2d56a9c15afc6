/*
 * Turns a level and optional tags into filters and joins them with the outputs in one processor.
 */
#include "kits/reliability/logging/pipeline/LogEntryProcessorFactory.h"

#include "kits/reliability/logging/filters/LogLevelFilter.h"
#include "kits/reliability/logging/filters/TagsFilter.h"
#include "kits/reliability/logging/pipeline/LogEntryProcessor.h"

#include <utility>

namespace parvelo::reliability {

std::shared_ptr<ILogEntryProcessor> LogEntryProcessorFactory::makeProcessor(Log::Level level,
                                                                            const std::optional<QStringList>& tags,
                                                                            LogOutputs outputs) const
{
    // The level filter comes first, so an entry that is not severe enough is refused before its
    // tag is compared.
    LogEntryFilters filters{std::make_shared<LogLevelFilter>(level)};
    // Once tags are given, entries without a tag are refused too.
    if (tags) {
        filters.push_back(std::make_shared<TagsFilter>(*tags));
    }
    return std::make_shared<LogEntryProcessor>(std::move(outputs), std::move(filters));
}

} // namespace parvelo::reliability
