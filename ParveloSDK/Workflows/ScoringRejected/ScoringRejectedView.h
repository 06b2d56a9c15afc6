#pragma once

#include "ParveloSDK/Workflows/DoubleAction/DoubleActionView.h"
#include "ParveloSDK/Workflows/ScoringRejected/ScoringRejectedInfoBox.h"

namespace parvelo {

/// A closing sheet's body with an information box above the actions. Neither the box nor the second action keeps its
/// place when hidden.
class ScoringRejectedView final : public DoubleActionView {
public:
    explicit ScoringRejectedView(QWidget* parent = nullptr);

    [[nodiscard]] ScoringRejectedInfoBox* infoBox() const { return m_infoBox; }

private:
    void layoutSubviews() override;
    [[nodiscard]] int heightBelowContent(int width) const override;
    /// Returns the box's top.
    int placeInfoBoxAbove(int primaryTop);

    ScoringRejectedInfoBox* m_infoBox;
};

} // namespace parvelo
