/*
 * Maps the two choices to "Y" and "N".
 */
#include "tds/messages/YesNoSelector.h"

namespace parvelo::tds {

WireNames<YesNoSelector> wireNames(YesNoSelector)
{
    return {{YesNoSelector::Y, "Y"}, {YesNoSelector::N, "N"}};
}

} // namespace parvelo::tds
