#pragma once

#include "platform/core/Error.h"

#include <QString>

namespace parvelo {

/// Why settings cannot be used.
struct ParveloSettingsError {
    /// The missing or malformed field, such as "backend.baseUrl"; empty when the whole file is at fault.
    QString field{};
    QString problem{};

    /// One line for your log: "backend.baseUrl: The address must be an absolute https URL."
    [[nodiscard]] QString description() const;
    [[nodiscard]] ErrorInfo errorInfo() const;
};

} // namespace parvelo
