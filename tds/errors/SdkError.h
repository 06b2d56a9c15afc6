#pragma once

#include "platform/core/Error.h"

#include <QString>
#include <expected>

namespace parvelo::tds {

/// The failure of any of the SDK's own steps. Its description is its message.
struct SdkError {
    enum class Kind { invalidInputException, invalidAcsResponseException, httpRequestException };

    Kind kind = Kind::invalidInputException;
    /// An English sentence for developers.
    QString message{};

    [[nodiscard]] ErrorInfo errorInfo() const;
    bool operator==(const SdkError&) const = default;
};

/// Ready to be returned from any function that gives a `Result`.
[[nodiscard]] std::unexpected<Error> invalidInput(QString message);
[[nodiscard]] std::unexpected<Error> invalidAcsResponse(QString message);

} // namespace parvelo::tds
