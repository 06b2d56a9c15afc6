/*
 * Reads the application's clock once, at construction; `currentDate` then repeats that moment.
 */
#include "kits/smart-fields/validation/date/DeviceCurrentDateProvider.h"

#include "platform/core/time/Clock.h"

namespace parvelo::fields {

DeviceCurrentDateProvider::DeviceCurrentDateProvider()
    : m_currentDate(Clock::current()->now())
{
}

} // namespace parvelo::fields
