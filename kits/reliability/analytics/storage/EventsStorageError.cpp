/*
 * Gives each error code of the events store its text; the unnamed argument only selects this
 * overload by its type.
 */
#include "kits/reliability/analytics/storage/EventsStorageError.h"

namespace parvelo::reliability {

WireNames<EventsStorageErrorCode> wireNames(EventsStorageErrorCode)
{
    using enum EventsStorageErrorCode;
    return {
        {failedToSaveEvent, "failedToSaveEvent"},
        {failedToGetEvents, "failedToGetEvents"},
        {failedToRemoveEvents, "failedToRemoveEvents"},
        {failedToGetCount, "failedToGetCount"},
    };
}

} // namespace parvelo::reliability
