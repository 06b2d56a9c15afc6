/*
 * Maps each status to the letter that is also its enumerator's name.
 */
#include "tds/messages/TransStatus.h"

namespace parvelo::tds {

WireNames<TransStatus> wireNames(TransStatus)
{
    using enum TransStatus;
    return {{Y, "Y"}, {N, "N"}, {U, "U"}, {A, "A"}, {C, "C"}, {D, "D"}, {R, "R"}, {I, "I"}};
}

} // namespace parvelo::tds
