/*
 * Maps each screen kind to its code, "01" to "05".
 */
#include "tds/messages/UiType.h"

namespace parvelo::tds {

WireNames<UiType> wireNames(UiType)
{
    using enum UiType;
    return {{TEXT, "01"}, {SINGLE_SELECT, "02"}, {MULTI_SELECT, "03"}, {OOB, "04"}, {HTML_OTHER, "05"}};
}

} // namespace parvelo::tds
