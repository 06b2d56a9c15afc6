#pragma once

#include "platform/ui/controls/View.h"

namespace parvelo::acquiring {

/// The grab handle of a pullable sheet: a grey bar with round ends.
class NotchView final : public ui::View {
public:
    explicit NotchView(QWidget* parent = nullptr);

protected:
    void layoutSubviews() override;
};

} // namespace parvelo::acquiring
