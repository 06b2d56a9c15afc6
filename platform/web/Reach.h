#pragma once

namespace parvelo::web {

/// What the pages of a web view may load.
enum class Reach {
    /// Anything over https, and over http on loopback.
    network,
    /// Only what they hold themselves; the one "data:" page is the string given to `loadHtml`.
    offline,
};

} // namespace parvelo::web
