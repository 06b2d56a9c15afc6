#pragma once

#include "ParveloSDK/Theme/Controls/ParveloSpinner.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/View.h"

namespace parvelo {

/// Covers the form while the data is scored. The owner fades it and runs its spinner.
class ScoringInProgressView final : public ui::View {
public:
    explicit ScoringInProgressView(QWidget* parent = nullptr);

    [[nodiscard]] ParveloSpinner* parveloSpinner() const { return m_parveloSpinner; }

private:
    void layoutSubviews() override;

    ParveloSpinner* m_parveloSpinner;
    ui::Label* m_label;
};

} // namespace parvelo
