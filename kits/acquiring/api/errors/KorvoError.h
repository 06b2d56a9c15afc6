#pragma once

#include "platform/core/Error.h"

#include <QString>

#include <optional>

namespace parvelo::acquiring {

/// A payment's bad end that is no refusal of a call.
struct KorvoError {
    enum class Code { unknown = 123000, timeout, rejected };

    Code code = Code::unknown;
    std::optional<Error> underlyingError{};

    [[nodiscard]] static std::optional<Code> codeFrom(int rawValue);

    [[nodiscard]] QString errorDescription() const;
    [[nodiscard]] ErrorInfo errorInfo() const;

    bool operator==(const KorvoError&) const = default;
};

} // namespace parvelo::acquiring
