#pragma once

#include "platform/ui/controls/View.h"

namespace parvelo {

/// The line between the order's items and the parts.
class ScheduleSeparatorView final : public ui::View {
public:
    explicit ScheduleSeparatorView(QWidget* parent = nullptr);
};

} // namespace parvelo
