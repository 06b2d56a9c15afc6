#pragma once

#include "platform/ui/controls/Control.h"

namespace parvelo {

/// The sentence about the contract under the personal-data form. A tap anywhere on it calls `onTap`.
class ScoringTOSView final : public ui::Control {
public:
    explicit ScoringTOSView(QWidget* parent = nullptr);
};

} // namespace parvelo
