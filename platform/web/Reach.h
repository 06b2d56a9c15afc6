#pragma once

namespace parvelo::web {

/// What the pages of a web view may load.
enum class Reach {
    /// Anything over https, without a user or password in its address.
    network,
    /// Only what they hold themselves; the one "data:" page is the string given to `loadHtml`.
    offline,
};

} // namespace parvelo::web
