#pragma once

namespace parvelo::tds {

inline constexpr auto sdkVersion = "1.0.0";
/// The only version of the protocol that the SDK speaks.
inline constexpr auto protocolVersion = "2.1.0";

} // namespace parvelo::tds
