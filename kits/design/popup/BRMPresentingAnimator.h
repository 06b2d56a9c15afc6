#pragma once

#include "platform/ui/animation/Animation.h"
#include "platform/ui/controls/ImageView.h"
#include "platform/ui/presentation/TransitionAnimator.h"

#include <QPointer>

namespace parvelo::design {

/// Slides a screen up over a frozen, blurred and tinted picture of what was there. The same animator, switched to
/// `dismiss`, must take the screen away, because it fades out the views that the presentation made.
class BRMPresentingAnimator : public ui::TransitionAnimator {
public:
    enum class Mode { present = 0, dismiss = 1 };
    enum class BackgroundType { blur, transparent };

    struct Style {
        /// The tint's final opacity, and that of a transparent picture.
        double alpha = 1;
        ui::Color backgroundColor;
        BackgroundType backgroundType = BackgroundType::blur;
    };

    BRMPresentingAnimator(Seconds duration, Mode mode, Style style);

    [[nodiscard]] Seconds transitionDuration() const override { return duration; }
    void animateTransition(const ui::TransitionContext& context) override;

    /// None before the presentation; the transition's container owns them.
    [[nodiscard]] ui::ImageView* blurredImageView() const { return m_blurredImageView; }
    [[nodiscard]] ui::View* tintView() const { return m_tintView; }

    /// A dismissal changes it to 0.2 s for good.
    Seconds duration;
    Mode mode;
    Style style;

private:
    void addBackground(const ui::TransitionContext& context);
    [[nodiscard]] std::optional<ui::Image> backgroundImage(const ui::Image& snapshot) const;
    void run(const ui::TransitionContext& context, const QRect& finalFrame, const ui::Curve& curve, double visibility);

    QPointer<ui::ImageView> m_blurredImageView;
    QPointer<ui::View> m_tintView;
};

} // namespace parvelo::design
