#include "ParveloSDK/Workflows/Scoring/ScoringPresenterError.h"

namespace parvelo {

WireNames<ScoringPresenterErrorCode> wireNames(ScoringPresenterErrorCode)
{
    using enum ScoringPresenterErrorCode;
    return {
        {unexpectedResponse, "unexpectedResponse"},
        {authorizationProblems, "authorizationProblems"},
        {networking, "networking"},
    };
}

} // namespace parvelo
