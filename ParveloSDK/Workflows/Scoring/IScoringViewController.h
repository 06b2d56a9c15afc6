#pragma once

#include "ParveloSDK/Theme/Controls/CTAButtonView.h"
#include "ParveloSDK/Workflows/Scoring/ScoringFormUpdate.h"

namespace parvelo {

class IScoringViewController {
public:
    virtual ~IScoringViewController() = default;

    virtual void setDoneButtonState(CTAButtonView::State state) = 0;
    /// While in progress the screen is covered and cannot be left.
    virtual void setInProgress(bool isInProgress) = 0;
    virtual void update(const ScoringFormUpdate& update) = 0;
};

} // namespace parvelo
