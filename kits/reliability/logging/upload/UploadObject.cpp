/*
 * Flattens one log entry into the map that is uploaded. The map is filled from the weakest source
 * to the strongest, and each insert replaces a value already under the same key, so the order of
 * the inserts is the order of precedence.
 */
#include "kits/reliability/logging/upload/UploadObject.h"

#include "platform/core/time/Dates.h"

#include <utility>

namespace parvelo::reliability {

namespace {

const char* levelText(Log::Level level)
{
    switch (level) {
    case Log::Level::debug:
    // An entry at level `off` has no text of its own and goes out as "DEBUG".
    case Log::Level::off: return "DEBUG";
    case Log::Level::info: return "INFO";
    case Log::Level::warning: return "WARN";
    case Log::Level::error: return "ERROR";
    case Log::Level::fatal: return "FATAL";
    }
    std::unreachable();
}

QString timeText(const QDateTime& moment, TimePrecision precision)
{
    return precision == TimePrecision::seconds ? formatIso8601(moment)
                                               : formatDate(moment, "yyyy-MM-dd'T'HH:mm:ss.SSSZZZZZ");
}

} // namespace

UploadObject uploadObject(const LogEntry& entry, const VeskClientParameters& client, const QDateTime& clientTime,
                          TimePrecision precision)
{
    UploadObject object = client.dictionary();
    // Metadata such as {"level": "x"} is overwritten by the next insert, so an info entry still
    // says "INFO".
    object.insert(entry.metadata.value_or(LogMetadata()));
    object.insert("level", levelText(entry.level));
    object.insert("message", entry.message);
    object.insert("timestamp", timeText(dateFromEpoch(Seconds(entry.timestamp)), precision));
    // Without a tag of its own, the entry keeps a "tag" that came from the metadata or the
    // client's parameters.
    if (entry.tag) {
        object.insert("tag", *entry.tag);
    }
    object.insert("clientTimestamp", timeText(clientTime, precision));
    return object;
}

} // namespace parvelo::reliability
