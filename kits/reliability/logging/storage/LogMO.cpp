/*
 * Converts log entries to database rows and back. On the way in, configure() fills the record from
 * an entry and toRow() lists its columns; on the way out, fromRow() reads the columns and
 * toEntity() rebuilds the entry, or fails. Metadata travels as JSON bytes, which can lose what
 * JSON cannot hold.
 */
#include "kits/reliability/logging/storage/LogMO.h"

#include "kits/reliability/errors/ErrorDescription.h"
#include "kits/reliability/errors/ErrorValue.h"
#include "kits/reliability/storage/SqlValues.h"
#include "kits/reliability/values/StrictJson.h"
#include "platform/core/json/Json.h"

#include <utility>

namespace parvelo::reliability {

namespace {

constexpr char discardedMetadataNote[] = "original metadata was discarded because it is not valid json object";

LogMetadata jsonSafeMetadata(LogMetadata metadata)
{
    // An error value is replaced by its description, since JSON has no form for it. The map is a
    // copy, so the caller's metadata keeps the error.
    for (QVariant& value : metadata) {
        if (const auto error = errorIn(value)) {
            value = errorDescription(*error);
        }
    }
    return metadata;
}

QByteArray storedMetadata(const LogMetadata& metadata)
{
    // If the metadata still cannot become strict JSON, all of it gives way to a single "error" key
    // with the note, and the entry itself is still stored.
    return strictJson(jsonSafeMetadata(metadata)).value_or(Json::Object{{"error", discardedMetadataNote}}).serialize();
}

Result<std::optional<LogMetadata>> readMetadata(const std::optional<QByteArray>& bytes)
{
    if (!bytes) {
        return std::nullopt;
    }
    const auto json = Json::parse(*bytes);
    if (!json) {
        return std::unexpected(json.error());
    }
    // Valid JSON that is not an object, such as a list, reads as no metadata; only bytes that fail
    // to parse are an error.
    return json->asObject() ? std::optional(json->toVariant().toMap()) : std::nullopt;
}

} // namespace

EntityDescription LogMO::entityDescription()
{
    using enum EntityDescription::AttributeType;
    // The order of these attributes is the column order that fromRow() and toRow() rely on, so a
    // change here must be made in both of them too.
    return {
        .name = "LogMO",
        .attributes =
            {
                {"file", text},
                {"function", text},
                {"level", integer},
                {"line", integer},
                {"message", text},
                {"metadata", bytes},
                {"tag", text},
                {"thread", text},
                {"timestamp", real},
            },
    };
}

SortDescriptor LogMO::oldestFirst()
{
    return {.key = "timestamp", .ascending = true};
}

LogMO LogMO::fromRow(const store::SqlRow& row)
{
    // Columns are read by position, not by name. Braced initializers run from left to right, so
    // each increment moves on to the next column in step with the fields.
    auto value = row.begin();
    return {
        .file = valueAs<QString>(*value++),
        .function = valueAs<QString>(*value++),
        .level = valueAs<qint64>(*value++).value_or(std::to_underlying(Log::Level::info)),
        .line = valueAs<qint64>(*value++).value_or(noLine),
        .message = valueAs<QString>(*value++),
        .metadata = valueAs<QByteArray>(*value++),
        .tag = valueAs<QString>(*value++),
        .thread = valueAs<QString>(*value++),
        .timestamp = valueAs<double>(*value++).value_or(0),
    };
}

store::SqlRow LogMO::toRow() const
{
    return {nullable(file), nullable(function), level,    line, nullable(message), nullable(metadata),
            nullable(tag),  nullable(thread),   timestamp};
}

void LogMO::configure(const LogEntry& entry)
{
    file = entry.file;
    function = entry.function;
    level = std::to_underlying(entry.level);
    // A missing line is stored as noLine, because the column is a plain number; toEntity() reads
    // any negative number as no line.
    line = entry.line ? static_cast<qint64>(*entry.line) : noLine;
    message = entry.message;
    metadata = entry.metadata ? std::optional(storedMetadata(*entry.metadata)) : std::nullopt;
    tag = entry.tag;
    thread = entry.thread ? std::optional(entry.thread->name) : std::nullopt;
    timestamp = entry.timestamp;
}

Result<LogEntry> LogMO::toEntity() const
{
    // Only a missing message is refused; an empty one is still a valid entry.
    if (!message) {
        return std::unexpected(Error(ErrorInfo{.localizedDescription = "The record has no message."}));
    }
    // Unreadable metadata fails the whole entry, while an unknown level does not: a stored 9 reads
    // back as info.
    return mapValue(readMetadata(metadata), [this](std::optional<LogMetadata> entryMetadata) {
        return LogEntry{
            .message = *message,
            .level = Log::levelFromRawValue(level).value_or(Log::Level::info),
            .metadata = std::move(entryMetadata),
            .tag = tag,
            .timestamp = timestamp,
            .file = file,
            .line = line < 0 ? std::nullopt : std::optional<std::uint64_t>(line),
            .function = function,
            .thread = thread ? std::optional(Log::Thread{*thread}) : std::nullopt,
        };
    });
}

} // namespace parvelo::reliability
