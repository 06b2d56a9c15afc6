#pragma once

#include <QDateTime>

namespace parvelo::fields {

/// The instants from `start` to `end`, both included.
struct DateInterval {
    QDateTime start;
    QDateTime end;

    [[nodiscard]] bool contains(const QDateTime& moment) const { return start <= moment && moment <= end; }
};

/// What stands for an open start or end.
[[nodiscard]] QDateTime distantPast();
[[nodiscard]] QDateTime distantFuture();

} // namespace parvelo::fields
