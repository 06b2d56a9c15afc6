#pragma once

#include <QByteArrayView>

#include <cstdint>

namespace parvelo::reliability {

namespace MurmurHash3::x32_86 {

/// The standard MurmurHash3_x86_32. It is fast and not cryptographic.
[[nodiscard]] std::uint32_t digest(QByteArrayView bytes, std::uint32_t seed = 0);

} // namespace MurmurHash3::x32_86

} // namespace parvelo::reliability
