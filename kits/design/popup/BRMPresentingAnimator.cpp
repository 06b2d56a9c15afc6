#include "kits/design/popup/BRMPresentingAnimator.h"

#include "kits/design/images/ImageEffects.h"
#include "kits/design/layout/Pinning.h"

#include <QPainter>
#include <QPixmap>

namespace parvelo::design {

namespace {

constexpr Seconds dismissalDuration{0.2};

ui::Curve presentationCurve()
{
    return ui::Curve::cubicBezier(0.215, 0.61, 0.355, 1);
}

QRect movedDownByOwnHeight(const QRect& frame)
{
    return frame.translated(0, frame.height());
}

/// What the window shows in the widget's place.
ui::Image snapshotOf(const QWidget& widget)
{
    QWidget* window = widget.window();
    const QPixmap picture = window->grab({widget.mapTo(window, QPoint()), widget.size()});
    return ui::Image::fromBitmap(picture.toImage(), picture.devicePixelRatio());
}

void fade(ui::View* view, double alpha, const ui::Timing& timing)
{
    if (view) {
        ui::animateAlpha(view, alpha, timing);
    }
}

} // namespace

BRMPresentingAnimator::BRMPresentingAnimator(Seconds duration, Mode mode, Style style)
    : duration(duration)
    , mode(mode)
    , style(std::move(style))
{
}

void BRMPresentingAnimator::animateTransition(const ui::TransitionContext& context)
{
    if (!context.containerView || !context.presentedView) {
        context.completeTransition();
    } else if (mode == Mode::present) {
        context.presentedView->setGeometry(movedDownByOwnHeight(context.finalFrame));
        addBackground(context);
        run(context, context.finalFrame, presentationCurve(), 1);
    } else {
        duration = dismissalDuration;
        run(context, movedDownByOwnHeight(context.presentedView->geometry()), ui::Curve::linear(), 0);
    }
}

void BRMPresentingAnimator::addBackground(const ui::TransitionContext& context)
{
    const auto image = backgroundImage(snapshotOf(*context.containerView));
    m_blurredImageView = new ui::ImageView(context.containerView);
    m_blurredImageView->setContentMode(ui::ContentMode::scaleToFill);
    m_blurredImageView->setImage(image);
    m_tintView = new ui::View(context.containerView);
    m_tintView->setBackgroundColor(style.backgroundColor);

    for (ui::View* view : std::initializer_list<ui::View*>{m_blurredImageView, m_tintView}) {
        view->setAlpha(0);
        followSuperviewSize(*view);
        view->show();
    }
}

std::optional<ui::Image> BRMPresentingAnimator::backgroundImage(const ui::Image& snapshot) const
{
    if (style.backgroundType == BackgroundType::blur) {
        return applyBlurEffect(snapshot);
    }
    return ui::Image::drawn(snapshot.size(), [snapshot, alpha = style.alpha](QPainter& painter) {
        painter.setOpacity(alpha);
        snapshot.draw(painter, QRectF(QPointF(), snapshot.size()));
    });
}

void BRMPresentingAnimator::run(const ui::TransitionContext& context, const QRect& finalFrame, const ui::Curve& curve,
                                double visibility)
{
    const ui::Timing timing{duration, curve};
    context.presentedView->setBackgroundColor({});
    context.presentedView->raise();
    fade(m_blurredImageView, visibility, timing);
    fade(m_tintView, visibility * style.alpha, timing);
    ui::animateGeometry(context.presentedView, finalFrame, timing,
                        [complete = context.completeTransition](bool) { complete(); });
}

} // namespace parvelo::design
