/*
 * Maps each window size to its code, from "01" for XS to "05" for FULL_SCREEN.
 */
#include "tds/messages/ChallengeWindowSize.h"

namespace parvelo::tds {

WireNames<ChallengeWindowSize> wireNames(ChallengeWindowSize)
{
    using enum ChallengeWindowSize;
    return {{XS, "01"}, {S, "02"}, {M, "03"}, {L, "04"}, {FULL_SCREEN, "05"}};
}

} // namespace parvelo::tds
