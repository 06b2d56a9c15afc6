#pragma once

#include "platform/core/Error.h"
#include <variant>

namespace parvelo::acquiring {

namespace fetch_status {

/// Nothing has been requested yet.
struct Unknown {};

struct Loading {};

template <class Value>
struct Object {
    Value value;
};

/// The request succeeded with nothing to show.
struct Empty {};

/// The last request failed.
struct Failure {
    Error error;
};

} // namespace fetch_status

template <class Value>
using FetchStatus = std::variant<fetch_status::Unknown, fetch_status::Loading, fetch_status::Object<Value>,
                                 fetch_status::Empty, fetch_status::Failure>;

} // namespace parvelo::acquiring
