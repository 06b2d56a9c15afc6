#pragma once

#include "ParveloSDK/Workflows/Schedule/ScheduleDetailsViewModel.h"

#include <variant>

namespace parvelo {

struct ScheduleActivityIndicator {};

/// The schedule, or a spinner in its place.
using ScheduleViewState = std::variant<ScheduleDetailsViewModel, ScheduleActivityIndicator>;

/// The schedule screen as its presenter sees it.
class IScheduleViewInput {
public:
    virtual ~IScheduleViewInput() = default;

    /// A schedule also makes the buttons usable again.
    virtual void update(const ScheduleViewState& state) = 0;
    virtual void setCTALoading(bool loading) = 0;
    /// While the acquirer is asked what became of the order's earlier payment: the pay button spins, and a line near it
    /// says so. Ends with the spin.
    virtual void showEarlierPaymentLook() = 0;
};

} // namespace parvelo
