#pragma once

#include "ParveloSDK/Workflows/Schedule/IScheduleViewInput.h"
#include "ParveloSDK/Workflows/Schedule/IScheduleViewOutput.h"
#include "platform/ui/screens/ViewController.h"

#include <memory>

namespace parvelo {

namespace design {
class BDKActivityIndicatorView;
}

namespace ui {
class Label;
}

class ScheduleCTAView;
class ScheduleDetailsView;

/// The first screen of every purchase: the payment schedule above its buttons, or a spinner.
class ScheduleViewController final : public ui::ViewController, public IScheduleViewInput {
public:
    explicit ScheduleViewController(std::shared_ptr<IScheduleViewOutput> presenter);

    void update(const ScheduleViewState& state) override;
    void setCTALoading(bool loading) override;
    void showEarlierPaymentLook() override;

protected:
    void viewDidLoad() override;

private:
    void buildLoader();
    void buildSchedule();
    void showLoader();
    void showSchedule(const ScheduleDetailsViewModel& model);

    const std::shared_ptr<IScheduleViewOutput> m_presenter;
    ui::View* m_loaderContainerView = nullptr;
    design::BDKActivityIndicatorView* m_loader = nullptr;
    /// What the spinner waits for, where it says so.
    ui::Label* m_loaderNote = nullptr;
    ui::View* m_containerView = nullptr;
    ScheduleDetailsView* m_paymentDetailsView = nullptr;
    ScheduleCTAView* m_ctaView = nullptr;
};

} // namespace parvelo
