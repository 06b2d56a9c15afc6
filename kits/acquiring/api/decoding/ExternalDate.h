#pragma once

#include "platform/core/Error.h"
#include "platform/core/Result.h"
#include "platform/core/json/JsonReader.h"

#include <QDateTime>
#include <QString>

namespace parvelo::acquiring {

enum class DateDecodingError { invalidDate };

[[nodiscard]] ErrorInfo errorInfo(DateDecodingError error);

/// A date in a document from outside the acquiring API: an internet date-time in whole seconds.
struct ExternalDate {
    QDateTime value;

    [[nodiscard]] static Result<ExternalDate, DateDecodingError> parse(const QString& text);
    [[nodiscard]] static ExternalDate fromJson(JsonReader& reader);
};

} // namespace parvelo::acquiring
