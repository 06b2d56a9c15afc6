/*
 * Adds 8 above and 8 below a title of several lines, so 40 becomes 56.
 */
#include "tds/screens/controls/WrappedTitle.h"

namespace parvelo::tds {

namespace {

constexpr int titlePadding = 8;

} // namespace

int heightWithWrappedTitle(int heightForWidth, int titleLines)
{
    return titleLines > 1 ? heightForWidth + 2 * titlePadding : heightForWidth;
}

} // namespace parvelo::tds
