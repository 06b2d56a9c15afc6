#pragma once

namespace parvelo::tds {

/// The height of a button whose title wraps: a title that takes more than one line gets room above and below it,
/// and one of a single line keeps the button's own height.
[[nodiscard]] int heightWithWrappedTitle(int heightForWidth, int titleLines);

} // namespace parvelo::tds
