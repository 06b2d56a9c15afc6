#pragma once

namespace parvelo {

/// What the schedule screen tells its presenter.
class IScheduleViewOutput {
public:
    virtual ~IScheduleViewOutput() = default;

    virtual void viewDidLoad() = 0;
    virtual void payButtonTapped() = 0;
    virtual void logoutTapped() = 0;
    virtual void closeTapped() = 0;
};

} // namespace parvelo
