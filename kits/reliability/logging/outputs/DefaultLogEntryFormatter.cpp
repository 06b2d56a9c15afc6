/*
 * Builds the text of an entry from left to right: level mark, the optional parts, message, then
 * metadata. An optional part appears only if its flag is set and the entry has the data; the date
 * needs just the flag, as each entry has a timestamp.
 */
#include "kits/reliability/logging/outputs/DefaultLogEntryFormatter.h"

#include "kits/reliability/values/ValueText.h"
#include "platform/core/time/Dates.h"

#include <QStringList>

#include <utility>

namespace parvelo::reliability {

namespace {

const char* levelMark(Log::Level level)
{
    // Covers each named level without a default. Any other number would reach std::unreachable(),
    // which is undefined behaviour, so raw numbers must be checked before they become a Level.
    switch (level) {
    case Log::Level::debug: return "\U0001F986";
    case Log::Level::info: return "\u2139\uFE0F";
    case Log::Level::warning: return "\u26A0\uFE0F";
    case Log::Level::error: return "\u274C";
    case Log::Level::fatal: return "\U0001F198";
    case Log::Level::off: return "";
    }
    std::unreachable();
}

QString metadataLines(const LogMetadata& metadata)
{
    QStringList lines;
    // The map is sorted, so the lines come in order of their keys.
    for (const auto& [key, value] : metadata.asKeyValueRange()) {
        lines.append('\t' + key + " = " + valueText(value));
    }
    return lines.join('\n');
}

} // namespace

DefaultLogEntryFormatter::DefaultLogEntryFormatter(FormatOptions options, QString datePattern)
    : m_options(options)
    , m_datePattern(std::move(datePattern))
{
}

QString DefaultLogEntryFormatter::format(const LogEntry& entry) const
{
    QString text = levelMark(entry.level);
    if (m_options.testFlag(FormatOption::date)) {
        text += ' ' + formatDate(dateFromEpoch(Seconds(entry.timestamp)), m_datePattern);
    }
    if (m_options.testFlag(FormatOption::thread) && entry.thread) {
        text += " [" + entry.thread->name + ']';
    }
    // Needs both the function and the line; if one is missing, the whole bracket is left out.
    if (m_options.testFlag(FormatOption::location) && entry.function && entry.line) {
        text += " [" + *entry.function + ':' + QString::number(*entry.line) + "]:";
    }
    if (m_options.testFlag(FormatOption::tag) && entry.tag) {
        text += " #" + *entry.tag;
    }
    text += ' ' + entry.message;
    // Metadata that is present but empty still adds the line break.
    if (m_options.testFlag(FormatOption::metadata) && entry.metadata) {
        text += '\n' + metadataLines(*entry.metadata);
    }
    return text;
}

} // namespace parvelo::reliability
