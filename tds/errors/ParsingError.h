#pragma once

#include "platform/core/Error.h"

#include <QString>

namespace parvelo::tds {

/// A message repeats some of its members.
struct ParsingError {
    /// Their names, joined by ",".
    QString fields;

    [[nodiscard]] ErrorInfo errorInfo() const;
};

} // namespace parvelo::tds
