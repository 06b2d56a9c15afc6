#pragma once

#include "kits/reliability/errors/BaseError.h"

namespace parvelo::reliability {

enum class EventsStorageErrorCode { failedToSaveEvent, failedToGetEvents, failedToRemoveEvents, failedToGetCount };

[[nodiscard]] WireNames<EventsStorageErrorCode> wireNames(EventsStorageErrorCode);

/// Names the operation of the events store that failed.
class EventsStorageError final : public BaseError<EventsStorageErrorCode> {
public:
    using BaseError::BaseError;
};

} // namespace parvelo::reliability
