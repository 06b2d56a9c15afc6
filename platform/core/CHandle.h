#pragma once

#include <memory>

namespace parvelo {

template <auto release>
struct ReleaseWith {
    void operator()(auto* object) const { release(object); }
};

/// Owns an object of a C library: `CHandle<FILE, fclose>`.
template <class T, auto release>
using CHandle = std::unique_ptr<T, ReleaseWith<release>>;

} // namespace parvelo
