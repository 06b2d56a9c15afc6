#pragma once

#include "platform/core/time/Seconds.h"
#include "platform/ui/controls/ImageView.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/gestures/GestureRecognizer.h"
#include "platform/ui/screens/ViewController.h"
#include <memory>
#include <variant>

namespace parvelo::acquiring {

namespace alert_icon {
struct Cancel {};
struct Done {};
struct Custom {
    ui::Image image;
};
} // namespace alert_icon

using AcquiringAlertIconType = std::variant<alert_icon::Cancel, alert_icon::Done, alert_icon::Custom>;

/// A short notice: a card with an icon and a title, which a tap outside takes away.
class AcquiringAlertViewController final : public ui::ViewController {
public:
    /// How long an alert that closes by itself stays.
    static constexpr Seconds autoCloseDelay{3};

    [[nodiscard]] static std::shared_ptr<AcquiringAlertViewController> create();

    /// Any `autoCloseTime` above zero closes the alert after `autoCloseDelay`, or once the customer lets go of it.
    void present(ui::ViewController& presenter, const QString& title, const AcquiringAlertIconType& icon,
                 Completion dismissCompletion = {}, Seconds autoCloseTime = autoCloseDelay);

private:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    bool handleEscape() override;

    [[nodiscard]] ui::View* makeCard();
    void alertViewTapped(ui::GestureState state);
    void autoCloseTimeCame();
    void close();

    ui::ImageView* m_iconView = nullptr;
    ui::Label* m_titleLabel = nullptr;
    Completion m_dismissCompletion;
    Subscription m_aboveDismissal;
    bool m_closesItself = false;
    bool m_isHeld = false;
    bool m_closesOnRelease = false;
};

} // namespace parvelo::acquiring
