#pragma once

#include "kits/smart-fields/validation/date/ICurrentDateProvider.h"

#include <QCalendar>
#include <QDateTime>

namespace parvelo::fields {

/// Keeps the moment of its creation, in the Gregorian calendar.
class DeviceCurrentDateProvider : public ICurrentDateProvider {
public:
    DeviceCurrentDateProvider();

    [[nodiscard]] QCalendar calendar() const override { return QCalendar(QCalendar::System::Gregorian); }
    [[nodiscard]] QDateTime currentDate() const override { return m_currentDate; }

private:
    QDateTime m_currentDate;
};

} // namespace parvelo::fields
