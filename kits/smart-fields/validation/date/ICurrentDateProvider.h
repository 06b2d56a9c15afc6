#pragma once

#include <QCalendar>
#include <QDateTime>

namespace parvelo::fields {

class ICurrentDateProvider {
public:
    virtual ~ICurrentDateProvider() = default;

    /// The calendar in which years are counted.
    [[nodiscard]] virtual QCalendar calendar() const = 0;
    [[nodiscard]] virtual QDateTime currentDate() const = 0;
};

} // namespace parvelo::fields
