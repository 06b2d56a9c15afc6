#include "kits/acquiring/ui/presentation/notices/AcquiringAlertViewController.h"

#include "kits/acquiring/ui/controls/KorvoColors.h"
#include "kits/acquiring/ui/images/ImageAsset.h"
#include "kits/design/layout/Pinning.h"
#include "platform/core/Callback.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Overloaded.h"
#include "platform/core/dispatch/DispatchQueue.h"
#include "platform/core/dispatch/OnMainQueue.h"
#include "platform/ui/gestures/PressGestureRecognizer.h"
#include "platform/ui/gestures/TapGestureRecognizer.h"
#include <QVBoxLayout>

namespace parvelo::acquiring {

namespace {

constexpr int cardWidth = 240;
constexpr double cardCornerRadius = 20;
constexpr double shadowOpacity = 0.15;
constexpr double shadowRadius = 20;
constexpr QMargins cardPadding(20, 28, 20, 24);
constexpr int cardSpacing = 16;
constexpr int iconSide = 64;
constexpr int titleFontSize = 17;
constexpr double titleMinimumScale = 0.7;
constexpr int titleMaximumLines = 3;

ui::Image imageOf(const AcquiringAlertIconType& icon)
{
    return std::visit(Overloaded{
                          [](alert_icon::Cancel) { return asset::cancel.image(); },
                          [](alert_icon::Done) { return asset::done.image(); },
                          [](const alert_icon::Custom& custom) { return custom.image; },
                      },
                      icon);
}

} // namespace

std::shared_ptr<AcquiringAlertViewController> AcquiringAlertViewController::create()
{
    auto alert = std::make_shared<AcquiringAlertViewController>();
    alert->setModalPresentationStyle(ui::ModalPresentationStyle::overCurrentContext);
    alert->setModalTransitionStyle(ui::ModalTransitionStyle::crossDissolve);
    alert->loadViewIfNeeded();
    return alert;
}

void AcquiringAlertViewController::present(ui::ViewController& presenter, const QString& title,
                                           const AcquiringAlertIconType& icon, Completion dismissCompletion,
                                           Seconds autoCloseTime)
{
    m_closesItself = autoCloseTime > Seconds::zero();
    m_iconView->setImage(imageOf(icon));
    m_titleLabel->setText(title);
    m_dismissCompletion = std::move(dismissCompletion);
    presenter.present(shared_from_this(), true);
}

void AcquiringAlertViewController::viewDidLoad()
{
    auto* outside = new ui::View(view());
    design::followSuperviewSize(*outside);
    new ui::TapGestureRecognizer(outside, ifAlive(weak_from_this(), [this] { close(); }));

    ui::View* card = makeCard();
    new ui::PressGestureRecognizer(
        card, ifAlive(weak_from_this(), [this](ui::GestureRecognizer& press) { alertViewTapped(press.state()); }));
    (new QVBoxLayout(view()))->addWidget(card, 0, Qt::AlignCenter);
}

void AcquiringAlertViewController::viewDidAppear(bool /*animated*/)
{
    if (m_closesItself) {
        DispatchQueue::main().asyncAfter(autoCloseDelay, ifAlive(weak_from_this(), [this] { autoCloseTimeCame(); }));
    }
}

bool AcquiringAlertViewController::handleEscape()
{
    close();
    return true;
}

ui::View* AcquiringAlertViewController::makeCard()
{
    m_iconView = new ui::ImageView;
    m_iconView->setObjectName("alertIcon");
    m_iconView->setFixedHeight(iconSide);

    m_titleLabel = new ui::Label;
    m_titleLabel->setFont(ui::systemFont(titleFontSize, ui::FontWeight::semibold));
    m_titleLabel->setTextColor(korvo_colors::primaryText());
    m_titleLabel->setTextAlignment(ui::TextAlignment::center);
    m_titleLabel->setMinimumScaleFactor(titleMinimumScale);
    m_titleLabel->setNumberOfLines(titleMaximumLines);

    auto* card = new ui::View;
    card->setFixedWidth(cardWidth);
    card->setBackgroundColor(korvo_colors::background());
    card->setCornerRadius(cardCornerRadius);
    card->setShadow(ui::Shadow{m_titleLabel->textColor(), shadowOpacity, shadowRadius, {}});

    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(cardPadding);
    column->setSpacing(cardSpacing);
    column->addWidget(m_iconView);
    column->addWidget(m_titleLabel);
    return card;
}

void AcquiringAlertViewController::alertViewTapped(ui::GestureState state)
{
    m_isHeld = state == ui::GestureState::began || state == ui::GestureState::changed;
    if (m_isHeld ? !m_closesItself : m_closesOnRelease) {
        close();
    }
}

void AcquiringAlertViewController::autoCloseTimeCame()
{
    if (m_isHeld) {
        m_closesOnRelease = true;
    } else {
        close();
    }
}

void AcquiringAlertViewController::close()
{
    // A screen that has come on top meanwhile, such as an issuer's page, must not go down with the notice.
    if (const auto above = presentedViewController()) {
        m_aboveDismissal = above->observeDismissal(onMainQueue(ifAlive(weak_from_this(), [this] { close(); })));
        return;
    }
    dismissFromPresenter(true, [this, self = shared_from_this()] { callOnce(m_dismissCompletion); });
}

} // namespace parvelo::acquiring
