/*
 * Reads a date-time strictly, either as a result for direct callers or as a failure on the JSON
 * reader.
 */
#include "kits/acquiring/api/decoding/ExternalDate.h"

#include "platform/core/time/Dates.h"

#include <utility>

namespace parvelo::acquiring {

ErrorInfo errorInfo(DateDecodingError error)
{
    return {.domain = "DateDecodingError", .code = std::to_underlying(error)};
}

Result<ExternalDate, DateDecodingError> ExternalDate::parse(const QString& text)
{
    const auto date = parseIso8601(text);
    // The dot marks a fraction of a second, so "2024-05-01T10:00:00.5Z" is refused even if it
    // parses.
    if (!date || text.contains(u'.')) {
        return std::unexpected(DateDecodingError::invalidDate);
    }
    return ExternalDate{*date};
}

ExternalDate ExternalDate::fromJson(JsonReader& reader)
{
    const auto date = parse(reader.value<QString>());
    if (!date) {
        reader.fail("The text is no internet date-time.");
    }
    // After a failure this null date only fills the return value.
    return date.value_or(ExternalDate{});
}

} // namespace parvelo::acquiring
