#pragma once

#include "ParveloSDK/Workflows/Schedule/ScheduleDetailsViewModel.h"
#include "platform/ui/controls/View.h"

namespace parvelo {

/// One line of the order: its position, name, quantity and price, and what they come to.
class ScheduleItemCell final : public ui::View {
public:
    explicit ScheduleItemCell(const ScheduleItemViewModel& model, QWidget* parent = nullptr);
};

} // namespace parvelo
