#pragma once

#include "kits/reliability/errors/BaseError.h"

namespace parvelo::reliability {

enum class EventsKitTransformerErrorCode { unexpectedEventVersion };

[[nodiscard]] WireNames<EventsKitTransformerErrorCode> wireNames(EventsKitTransformerErrorCode);

/// For a transformer of events that meets one of a version it does not know.
class EventsKitTransformerError final : public BaseError<EventsKitTransformerErrorCode> {
public:
    using BaseError::BaseError;
};

} // namespace parvelo::reliability
