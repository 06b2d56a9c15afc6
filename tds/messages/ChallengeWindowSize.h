#pragma once

namespace parvelo::tds {

/// The window that an issuer draws its challenge page for: 250×400, 390×400, 500×600 or 600×400 pixels, or the whole
/// screen. It travels as "01" to "05".
enum class ChallengeWindowSize { XS, S, M, L, FULL_SCREEN };

} // namespace parvelo::tds
