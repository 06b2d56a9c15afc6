#pragma once

#include "ParveloSDK/Workflows/Schedule/ScheduleDetailsViewModel.h"
#include "platform/ui/controls/View.h"

#include <cstddef>

namespace parvelo {

/// One line of the order: its position, name, quantity and price, and what they come to.
class ScheduleItemCell final : public ui::View {
public:
    /// `numberWidth` is the same for every line of an order, so that the names stand in one column.
    ScheduleItemCell(const ScheduleItemViewModel& model, int numberWidth, QWidget* parent = nullptr);

    /// Room for the position of any of `count` lines, and never less than the badges below.
    [[nodiscard]] static int numberWidth(std::size_t count);
};

} // namespace parvelo
