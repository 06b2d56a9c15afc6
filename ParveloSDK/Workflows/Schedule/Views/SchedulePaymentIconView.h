#pragma once

#include "ParveloSDK/Workflows/Schedule/ScheduleDetailsViewModel.h"
#include "platform/ui/controls/View.h"

namespace parvelo {

/// A part's number inside a ring that shows how much of the order is paid with it.
class SchedulePaymentIconView final : public ui::View {
public:
    explicit SchedulePaymentIconView(const SchedulePaymentViewModel& model, QWidget* parent = nullptr);
};

} // namespace parvelo
