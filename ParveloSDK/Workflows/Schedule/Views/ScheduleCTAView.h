#pragma once

#include "ParveloSDK/Theme/Controls/CTAButtonView.h"
#include "ParveloSDK/Workflows/Schedule/ScheduleDetailsViewModel.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Label.h"

#include <functional>

namespace parvelo {

/// The buttons below the schedule: continue or pay, and for a known customer, log out.
class ScheduleCTAView final : public ui::View {
public:
    explicit ScheduleCTAView(QWidget* parent = nullptr);

    void configure(const ScheduleCTAViewModel& model);

    /// The pay button spins, and neither button takes taps.
    void setLoading(bool loading);

    /// A line above the pay button that says what a long wait is for; an empty text hides it. Assistive tools are told
    /// of it as it shows, and read it with the pay button.
    void setNote(const QString& note);

    /// Continue or pay: the screen's main button.
    [[nodiscard]] CTAButtonView* payButton() const { return m_payButton; }

    std::function<void()> onPayTap;
    std::function<void()> onLogoutTap;

private:
    ui::Label* m_noteLabel;
    CTAButtonView* m_payButton;
    ui::Button* m_logoutButton;
};

} // namespace parvelo
