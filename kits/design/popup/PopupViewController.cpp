#include "kits/design/popup/PopupViewController.h"

#include "kits/design/layout/Column.h"
#include "platform/core/Callback.h"
#include "platform/core/Lifetime.h"
#include "platform/ui/controls/ImageView.h"
#include "platform/ui/gestures/TapGestureRecognizer.h"

#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace parvelo::design {

namespace {

constexpr Seconds followDuration{0.1};
constexpr Seconds settleDuration{0.3};
/// In heights of the view per second.
constexpr double flickSpeed = 3;
/// A fraction beyond this counts as whole.
constexpr double nearlyWhole = 0.99;
constexpr double restingDimAlpha = 0.25;

/// How much of the way from one place to another lies behind a position; all of it when there is no way to go.
double shareOfWay(int from, int to, int position)
{
    return from == to ? 1 : static_cast<double>(position - from) / (to - from);
}

} // namespace

PopupViewController::PopupViewController(Model model)
    : m_model(std::move(model))
{
    setModalPresentationStyle(ui::ModalPresentationStyle::overCurrentContext);
    setModalTransitionStyle(ui::ModalTransitionStyle::crossDissolve);
}

void PopupViewController::viewDidLoad()
{
    buildPanel();
    auto* tap = new ui::TapGestureRecognizer(view(), ifAlive(weak_from_this(), [this] { didTapBacking(); }));
    tap->shouldBegin = ifAlive(weak_from_this(), [this, tap] { return tap->location(view()).y() < popupOriginY(); });
    new ui::PanGestureRecognizer(m_popupView,
                                 ifAlive(weak_from_this(), [this](ui::PanGestureRecognizer& pan) { panAction(pan); }));
}

void PopupViewController::viewDidLayoutSubviews()
{
    const int restingHeight = m_model.style.topBarHeight + m_model.data.contentHeight;
    m_originalPopupOriginY = std::max(view()->height() - restingHeight, topLimit() + 1);
    m_translation = std::max(m_translation, topLimit() - m_originalPopupOriginY);
    m_popupView->setGeometry(0, popupOriginY(), view()->width(), view()->height() - topLimit());
    dimBacking();
}

bool PopupViewController::handleEscape()
{
    didTapBacking();
    return true;
}

void PopupViewController::buildPanel()
{
    m_popupView = new ui::View(view());
    m_popupView->setBackgroundColor(m_model.style.backgroundColor);
    m_popupView->setCornerRadius(m_model.style.cornerRadius, ui::Corners::top());

    ui::View* content = takeContentView();
    content->setFixedHeight(m_model.data.contentHeight);

    auto* column = makeColumn(m_popupView);
    column->addWidget(makePanBar());
    column->addWidget(content);
    column->addStretch();
}

ui::View* PopupViewController::makePanBar() const
{
    auto* indicator = new ui::ImageView;
    indicator->setImage(m_model.data.panBarIndicatorImage);
    indicator->setFixedWidth(m_model.style.iconImageWidth);

    auto* bar = new ui::View;
    bar->setFixedHeight(m_model.style.topBarHeight);
    makeColumn(bar)->addWidget(indicator, 0, Qt::AlignHCenter);
    return bar;
}

ui::View* PopupViewController::takeContentView()
{
    if (const auto& child = m_model.data.contentViewController) {
        addChild(child);
        return child->view();
    }
    return m_model.data.contentView ? m_model.data.contentView.data() : new ui::View;
}

void PopupViewController::didTapBacking()
{
    callIfSet(m_model.data.onBackingViewTap);
    if (m_model.data.shouldDismissOnBackViewTap) {
        dismiss(true);
    }
}

void PopupViewController::panAction(const ui::PanGestureRecognizer& pan)
{
    const int distance = qRound(pan.translation().y());
    if (pan.state() == ui::GestureState::began) {
        m_beganTranslation = m_translation;
    } else if (pan.state() == ui::GestureState::changed && beganPopupOriginY() + distance >= topLimit()) {
        translatePanel(m_beganTranslation + distance, followDuration);
    } else if (pan.state() == ui::GestureState::ended) {
        release(distance, std::abs(pan.velocity().y()));
    }
    updateFraction();
}

void PopupViewController::release(int distance, double speed)
{
    const bool isFast = speed > flickSpeed * view()->height();
    const bool isDownward = distance > 0;
    const double progress = shareOfWay(beganPopupOriginY(), isDownward ? view()->height() : topLimit(), popupOriginY());
    if (!isFast && progress < m_model.data.thresholdPercentage) {
        translatePanel(0, settleDuration);
    } else if (isDownward) {
        fold();
    } else if (isFast && beganPopupOriginY() != topLimit()) {
        moveToTop();
    } else if (!isFast && m_translation != m_beganTranslation) {
        tell(&PopupDelegate::popupDidMoveToTop);
    }
}

void PopupViewController::fold()
{
    tell(&PopupDelegate::popupWillFold);
    translatePanel(m_popupView->height(), settleDuration, ifAlive(weak_from_this(), [this](bool) {
                       if (m_model.data.shouldDismissOnFolding) {
                           dismiss(true);
                       }
                       tell(&PopupDelegate::popupDidFold);
                   }));
}

void PopupViewController::moveToTop()
{
    tell(&PopupDelegate::popupWillMoveToTop);
    translatePanel(topLimit() - m_originalPopupOriginY, settleDuration,
                   ifAlive(weak_from_this(), [this](bool) { tell(&PopupDelegate::popupDidMoveToTop); }));
}

void PopupViewController::translatePanel(int translation, Seconds duration, ui::AnimationCompletion completion)
{
    m_translation = translation;
    const auto step = [this, from = m_popupView->y()](double progress) {
        m_popupView->move(0, qRound(ui::interpolate(from, popupOriginY(), progress)));
        dimBacking();
    };
    // Each move of the finger restarts the animation, which would never get going if it eased in.
    ui::animate(m_popupView, QStringLiteral("translation"), {duration, ui::Curve::easeOut()},
                ifAlive(weak_from_this(), step), std::move(completion));
}

void PopupViewController::updateFraction()
{
    m_currentFractionComplete = fractionAt(popupOriginY());
    if (const auto listener = delegate.lock()) {
        listener->popupDidChangeFraction(m_currentFractionComplete);
    }
}

void PopupViewController::dimBacking()
{
    const double alpha = m_model.style.dimsBackground ? (1 + fractionAt(m_popupView->y())) * restingDimAlpha : 0;
    view()->setBackgroundColor(ui::Color(Qt::black).withAlpha(alpha));
}

void PopupViewController::tell(void (PopupDelegate::*event)()) const
{
    if (const auto listener = delegate.lock()) {
        std::invoke(event, *listener);
    }
}

double PopupViewController::fractionAt(int originY) const
{
    const double fraction = shareOfWay(m_originalPopupOriginY, topLimit(), originY);
    return std::abs(fraction) > nearlyWhole ? std::copysign(1.0, fraction) : fraction;
}

} // namespace parvelo::design
