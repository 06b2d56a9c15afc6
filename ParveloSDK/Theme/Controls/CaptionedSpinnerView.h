#pragma once

#include "ParveloSDK/Theme/Controls/ParveloSpinner.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/View.h"

namespace parvelo {

/// A blank screen with the product's spinner over a caption, both centred. The owner runs the spinner.
class CaptionedSpinnerView : public ui::View {
public:
    explicit CaptionedSpinnerView(const QString& caption, QWidget* parent = nullptr);

    [[nodiscard]] ParveloSpinner* parveloSpinner() const { return m_parveloSpinner; }
    /// A caption that changes is told to a reader as it changes.
    void setCaption(const QString& caption);

private:
    void layoutSubviews() override;

    ParveloSpinner* m_parveloSpinner;
    ui::Label* m_label;
};

} // namespace parvelo
