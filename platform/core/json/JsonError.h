#pragma once

#include "platform/core/Error.h"

#include <QString>

namespace parvelo {

/// Why a document could not be parsed or decoded. It never quotes the document, which may hold
/// secrets.
struct JsonError {
    enum class Kind {
        dataCorrupted, ///< Not JSON, or a value of the right kind that makes no sense.
        keyNotFound,
        valueNotFound, ///< A null where a value is required.
        typeMismatch,
    };

    Kind kind = Kind::dataCorrupted;
    /// Such as "items[2].price"; empty for the document itself.
    QString path{};
    QString detail{};

    /// The path and the detail: "items[2].price: The key is missing."
    [[nodiscard]] QString description() const;
    [[nodiscard]] ErrorInfo errorInfo() const;

    bool operator==(const JsonError&) const = default;
};

} // namespace parvelo
