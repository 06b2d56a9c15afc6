#pragma once

#include "platform/core/Decimal.h"
#include "platform/core/json/JsonReader.h"

#include <QString>

#include <map>
#include <variant>

namespace parvelo {

/// Why the backend rejected the order: `code` chooses the texts, and `values` go into them by name.
struct BRKRejectionInfo {
    /// A value that is neither a number nor a text.
    using Unknown = std::monostate;
    using Value = std::variant<Decimal, QString, Unknown>;

    QString code;
    std::map<QString, Value> values;

    [[nodiscard]] static BRKRejectionInfo fromJson(JsonReader& reader);

    bool operator==(const BRKRejectionInfo&) const = default;
};

} // namespace parvelo
