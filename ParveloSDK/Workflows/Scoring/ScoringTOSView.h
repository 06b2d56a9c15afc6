#pragma once

#include "platform/ui/controls/Control.h"

namespace parvelo {

namespace ui {
class Label;
}

/// The sentence about the contract under the personal-data form. A tap anywhere on it calls `onTap`.
class ScoringTOSView final : public ui::Control {
public:
    explicit ScoringTOSView(QWidget* parent = nullptr);

    /// Text beside a button reads from its left edge; alone under one, it is centred.
    void setAlignedLeft(bool isAlignedLeft);

private:
    ui::Label* m_label;
};

} // namespace parvelo
