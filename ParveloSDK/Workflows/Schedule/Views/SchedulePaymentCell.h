#pragma once

#include "ParveloSDK/Workflows/Schedule/ScheduleDetailsViewModel.h"
#include "platform/ui/controls/View.h"

namespace parvelo {

/// One part of the schedule: its badge, amount and date. A part that is not due yet is veiled.
class SchedulePaymentCell final : public ui::View {
public:
    explicit SchedulePaymentCell(const SchedulePaymentViewModel& model, QWidget* parent = nullptr);
};

} // namespace parvelo
