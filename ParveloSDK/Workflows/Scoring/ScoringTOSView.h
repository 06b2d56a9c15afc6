#pragma once

#include "platform/ui/controls/Control.h"

class QBoxLayout;

namespace parvelo {

namespace ui {
class Label;
}

/// The sentence about the contract under the personal-data form. A tap anywhere on it calls `onTap`.
class ScoringTOSView final : public ui::Control {
public:
    explicit ScoringTOSView(QWidget* parent = nullptr);

    /// Keeps the text clear of a strip of that width at the right, where something floats over the view.
    void setRightClearance(int width);

private:
    ui::Label* m_label;
    QBoxLayout* m_frame;
};

} // namespace parvelo
