#include "ParveloSDK/Services/Orders/Scoring/BRKScoringFacadeError.h"

namespace parvelo {

WireNames<BRKScoringFacadeErrorCode> wireNames(BRKScoringFacadeErrorCode)
{
    using enum BRKScoringFacadeErrorCode;
    return {
        {unexpectedResponse, "unexpectedResponse"},
        {authorizationError, "authorizationError"},
        {noAuthorization, "noAuthorization"},
        {networking, "networking"},
    };
}

WireNames<BRKScoringFacadeStageErrorCode> wireNames(BRKScoringFacadeStageErrorCode)
{
    using enum BRKScoringFacadeStageErrorCode;
    return {{fill, "fill"}, {resume, "resume"}, {complete, "complete"}};
}

} // namespace parvelo
