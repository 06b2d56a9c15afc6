#pragma once

#include "ParveloSDK/Theme/Controls/CaptionedSpinnerView.h"
#include "ParveloSDK/Theme/L10n.h"

namespace parvelo {

/// Covers the form while the data is scored. The owner fades it and runs its spinner.
class ScoringInProgressView final : public CaptionedSpinnerView {
public:
    explicit ScoringInProgressView(QWidget* parent = nullptr)
        : CaptionedSpinnerView(L10n::checkData(), parent)
    {
    }
};

} // namespace parvelo
