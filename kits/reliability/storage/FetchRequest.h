#pragma once

#include "platform/store/Database.h"

#include <QString>

#include <optional>

namespace parvelo::reliability {

/// Holds for the records whose attribute `key` equals `value`.
struct Predicate {
    QString key;
    store::SqlValue value;
};

/// Orders by one attribute; equal records keep the order in which they were stored.
struct SortDescriptor {
    QString key;
    bool ascending = true;
};

struct FetchRequest {
    std::optional<Predicate> predicate{};
    /// 0 is no limit.
    qint64 limit = 0;
    std::optional<SortDescriptor> sortDescriptor{};
};

} // namespace parvelo::reliability
