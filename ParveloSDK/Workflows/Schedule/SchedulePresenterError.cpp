/*
 * Pairs each schedule presenter error code with a text spelled like its enumerator; the argument
 * goes unread and only picks the overload by type.
 */
#include "ParveloSDK/Workflows/Schedule/SchedulePresenterError.h"

namespace parvelo {

WireNames<SchedulePresenterErrorCode> wireNames(SchedulePresenterErrorCode)
{
    using enum SchedulePresenterErrorCode;
    return {
        {unexpectedResponse, "unexpectedResponse"},
        {authorizationProblems, "authorizationProblems"},
        {networking, "networking"},
        {canceled, "canceled"},
        {rejected, "rejected"},
        {userInfoFailed, "userInfoFailed"},
    };
}

} // namespace parvelo
