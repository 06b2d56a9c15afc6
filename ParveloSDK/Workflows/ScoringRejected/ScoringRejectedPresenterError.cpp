/*
 * Gives the error about an unusable button its wire names and the details that go with it into the
 * log.
 */
#include "ParveloSDK/Workflows/ScoringRejected/ScoringRejectedPresenterError.h"

#include "ParveloSDK/Telemetry/SDKLogTag.h"

#include <utility>

namespace parvelo {

// The argument's value is not used; its type selects the overload. A new enumerator has a name
// only once it is added here.
WireNames<ScoringRejectedPresenterErrorCode> wireNames(ScoringRejectedPresenterErrorCode)
{
    using enum ScoringRejectedPresenterErrorCode;
    return {
        {brokenButtonAction, "brokenButtonAction"},
        {unknownButtonAction, "unknownButtonAction"},
    };
}

ScoringRejectedPresenterError::ScoringRejectedPresenterError(ScoringRejectedPresenterErrorCode code,
                                                             QString rejectionInfoCode, QString buttonAction)
    : ParveloBaseError(code)
    , m_rejectionInfoCode(std::move(rejectionInfoCode))
    , m_buttonAction(std::move(buttonAction))
{
}

QString ScoringRejectedPresenterError::logTag() const
{
    return SDKLogTag::scorrej;
}

// The dots are part of flat keys; the object has no nested levels.
Json::Object ScoringRejectedPresenterError::unredactedLogParameters() const
{
    return {{"rejectionInfo.code", m_rejectionInfoCode}, {"button.action", m_buttonAction}};
}

} // namespace parvelo
