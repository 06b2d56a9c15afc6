#pragma once

namespace parvelo::acquiring {

/// What the issuer is told about the 3-D Secure method.
namespace ThreeDSCompInd {

inline constexpr char completed[] = "Y";
inline constexpr char notCompleted[] = "N";

} // namespace ThreeDSCompInd

} // namespace parvelo::acquiring
