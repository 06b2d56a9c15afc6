/*
 * Declares plain parameter structs for the logger's events, each convertible to and from JSON,
 * with name tables for their enums. The two sending structs also build their own event.
 */
#pragma once

#include "kits/reliability/analytics/BasicEvent.h"
#include "platform/core/json/JsonReader.h"

#include <cstdint>

namespace parvelo::reliability {

/// The parameters of "logger.logsSending.success".
struct LoggerLogsSendingSuccessParameters {
    std::int64_t batchSize = 0;

    [[nodiscard]] static LoggerLogsSendingSuccessParameters fromJson(JsonReader& reader);
    // A batch size of 50 gives an object whose one key, `batchSize`, holds 50.
    [[nodiscard]] Json::Object toJson() const;
    [[nodiscard]] BasicEvent event() const;
};

/// The parameters of "logger.logsSending.fail".
struct LoggerLogsSendingFailParameters {
    // A new enumerator also needs a row in the matching `wireNames` table.
    enum class ErrortypeValues { valueToomanyrequests, valueServererror, valueTimeout, valueOther };

    std::int64_t batchSize = 0;
    ErrortypeValues errorType = ErrortypeValues::valueOther;

    [[nodiscard]] static LoggerLogsSendingFailParameters fromJson(JsonReader& reader);
    [[nodiscard]] Json::Object toJson() const;
    [[nodiscard]] BasicEvent event() const;
};

/// The parameters of an event about a failure that the SDK cannot go on from.
struct LoggerSdkErrorsFatalErrorParameters {
    enum class FatalerrortypeValues { valueInitializationerror, valueNospaceleftondevice, valueOther };

    FatalerrortypeValues fatalErrorType = FatalerrortypeValues::valueOther;

    [[nodiscard]] static LoggerSdkErrorsFatalErrorParameters fromJson(JsonReader& reader);
    // Gives the parameters alone; unlike the sending structs, this one does not fix an event name.
    [[nodiscard]] Json::Object toJson() const;
};

// Declared in the namespace that encloses the enums, so argument-dependent lookup finds the right
// overload from an unqualified call.
[[nodiscard]] WireNames<LoggerLogsSendingFailParameters::ErrortypeValues>
    wireNames(LoggerLogsSendingFailParameters::ErrortypeValues);
[[nodiscard]] WireNames<LoggerSdkErrorsFatalErrorParameters::FatalerrortypeValues>
    wireNames(LoggerSdkErrorsFatalErrorParameters::FatalerrortypeValues);

} // namespace parvelo::reliability
